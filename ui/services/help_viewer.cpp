// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/help_viewer.h"

#include <QApplication>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <optional>

#include "platform/accessibility/accessibility.h"
#include "platform/shipped/shipped_files.h"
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
    // A window of its own to a screen reader, not a filler.
    SetAccessibleRole(*this, QAccessible::Window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    resize(560, 620);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::ShowTopic(const std::string& helpFile, int32_t context) {
    topic_ = context;
    const std::optional<QByteArray> page = ReadShippedFile(helpFile, kMaxHelpFileBytes);
    browser_->setHtml(page ? QString::fromUtf8(*page)
                           : MissingFilePage(QString::fromStdString(helpFile)));
    show();
    // The browser wraps the text to its own width, and the anchor is looked
    // up in that layout; a layout at the document's ideal width would run
    // past the viewer's right edge.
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
