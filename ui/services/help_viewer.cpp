#include "ui/services/help_viewer.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/program.h"

namespace gridwell {
namespace {

QString MissingFilePage(const QString& path) {
    return QStringLiteral(
               "<h2>Gridwell Help</h2><p>The help file could not be opened:</p>"
               "<p><tt>%1</tt></p><p>It belongs in the game's own folder.</p>")
        .arg(path.toHtmlEscaped());
}

}  // namespace

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("GridwellHelp"));
    setWindowTitle(QStringLiteral("Gridwell Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    resize(560, 620);
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::ShowTopic(const std::string& helpFile, int32_t context) {
    topic_ = context;
    const QString path = QString::fromStdString(helpFile);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        browser_->setHtml(QString::fromUtf8(file.readAll()));
    } else {
        browser_->setHtml(MissingFilePage(path));
    }
    show();
    // The document is laid out for the window's width before the anchor's
    // place is known.
    browser_->document()->adjustSize();
    browser_->scrollToAnchor(QStringLiteral("topic%1").arg(context));
    raise();
    activateWindow();
}

void ShowHelpTopic(Program& program, int32_t context) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (program.Help == nullptr) {
        program.Help = std::make_unique<HelpViewer>();
    }
    const std::string path =
        program.HelpFilePath.empty() ? program.AppFolder + kHelpFileName : program.HelpFilePath;
    program.Help->ShowTopic(path, context);
    QApplication::restoreOverrideCursor();
}

void CloseHelp(Program& program) {
    program.Help.reset();
}

}  // namespace gridwell
