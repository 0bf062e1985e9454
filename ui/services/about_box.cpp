// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/about_box.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include "platform/gdi/text.h"
#include "platform/shell/shell_open.h"
#include "platform/shipped/pictures.h"
#include "ui/window_placement.h"

// The build hands these over; the defaults only keep an odd build compiling.
#ifndef GRIDWELL_VERSION_MAJOR
#define GRIDWELL_VERSION_MAJOR 0
#define GRIDWELL_VERSION_MINOR 0
#define GRIDWELL_VERSION_PATCH 0
#endif
// No address: the box shows no link.
#ifndef GRIDWELL_HOMEPAGE_URL
#define GRIDWELL_HOMEPAGE_URL ""
#endif

namespace gridwell {
namespace {

constexpr const char* kProduct = "Gridwell";
constexpr const char* kRightsNotice = "Copyright \u00a9 the Gridwell developers";
constexpr const char* kLicenceNotice = "Licence: GNU GPL version 3 or later";
const QColor kLinkPurple(128, 0, 128);
const QSize kAboutBoxClientSize(425, 154);
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont TextFont(bool bold) {
    return gdi::ToQFont({"MS Sans Serif", gdi::PointsToPixels(8.25), bold});
}

QLabel* MakeLabel(QWidget& box, const char* name, const QRect& place, const std::string& text) {
    auto* label = new QLabel(QString::fromStdString(text), &box);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(TextFont(true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The web address as the box has always shown it, purple on the box, and a
// button for the keyboard and the screen reader: Tab reaches it, a dotted
// frame round the address shows while it has the keyboard, and Enter or
// Space (or a click) opens it.
class AboutBox::WebLink final : public QAbstractButton {
  public:
    // The address's text lies at `textPlace`, in the box; the button takes
    // kFrameRoom more on every side for its focus frame.
    WebLink(const QString& address, const QRect& textPlace, QWidget& box) : QAbstractButton(&box) {
        setText(address);
        setFont(TextFont(true));
        setFocusPolicy(Qt::StrongFocus);
        setGeometry(textPlace.adjusted(-kFrameRoom, -kFrameRoom, kFrameRoom, kFrameRoom));
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(kLinkPurple);
        QRect drawn;
        painter.drawText(rect().adjusted(kFrameRoom, kFrameRoom, -kFrameRoom, -kFrameRoom),
                         kTextFlags, text(), &drawn);
        // The window's focus widget rather than hasFocus(), as the game's
        // other focus frames: it marks where the keys go, also while another
        // window is active. One pixel clear of the text all round.
        if (window()->focusWidget() == this) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawRect(drawn.adjusted(-2, -2, 1, 1));
        }
    }

  private:
    static constexpr int kFrameRoom = 2;
};

std::string VersionText(int major, int minor, int revision) {
    return std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
}

std::string HomepageAddress() {
    return GRIDWELL_HOMEPAGE_URL;
}

bool IsWebAddress(std::string_view address) {
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())),
                   QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

AboutBox::AboutBox(const std::string& appFolder, QWidget& owner, const QCursor& linkPointer)
    : AboutBox(appFolder, owner, linkPointer, HomepageAddress()) {}

AboutBox::AboutBox(const std::string& appFolder, QWidget& owner, const QCursor& linkPointer,
                   const std::string& homepage)
    : QDialog(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      appFolder_(appFolder),
      homepage_(homepage),
      ok_(nullptr) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About ") + QLatin1String(kProduct));
    setFixedSize(kAboutBoxClientSize);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setGeometry(10, 16, 63, 52);
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The icon keeps its square shape in the taller side of the box.
    const QImage picture = LoadPicture(appFolder + "icon64.png");
    if (!picture.isNull()) {
        icon->setPixmap(QPixmap::fromImage(
            picture.scaled(52, 52, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }

    MakeLabel(
        *this, "lblAppVer", QRect(95, 20, 313, 17),
        std::string(kProduct) + " Version " +
            VersionText(GRIDWELL_VERSION_MAJOR, GRIDWELL_VERSION_MINOR, GRIDWELL_VERSION_PATCH));
    MakeLabel(*this, "lblRights", QRect(95, 44, 321, 17), kRightsNotice);
    MakeLabel(*this, "lblLicence", QRect(95, 62, 321, 17), kLicenceNotice);
    // A build without a web address has nothing to link to.
    if (!homepage.empty()) {
        auto* link = new WebLink(QString::fromStdString(homepage), QRect(95, 88, 323, 19), *this);
        link->setObjectName(QStringLiteral("lblURL"));
        link->setCursor(linkPointer);
        connect(link, &QAbstractButton::clicked, this, [this] { OpenLink(); });
    }

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setGeometry(360, 128, 49, 21);
    ok_->setFont(TextFont(false));
    // The plain button face it has always had; Enter reaches it through
    // keyPressEvent.
    ok_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    ok_->setFocus();

    OpenAddress = [](const std::string& address, const std::string& workingFolder) {
        ShellOpen(address, workingFolder);
    };
    PlaceCentredOn(*this, owner);
}

AboutBox::~AboutBox() = default;

void AboutBox::paintEvent(QPaintEvent*) {
    // White under the texts; the palette stays the style's, whose window
    // colour shades OK's edge.
    QPainter(this).fillRect(rect(), Qt::white);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ok_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::OpenLink() {
    if (IsWebAddress(homepage_) && OpenAddress) {
        OpenAddress(homepage_, appFolder_);
    }
}

void ShowAboutBox(const std::string& appFolder, QWidget& owner, const QCursor& linkPointer) {
    AboutBox box(appFolder, owner, linkPointer);
    box.exec();
}

}  // namespace gridwell
