// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/about_box.h"

#include <QUrl>

#include "platform/shell/shell_open.h"
#include "platform/window/pictures.h"
#include "platform/window/units.h"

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
constexpr uint32_t kLinkPurple = win::RgbColour(128, 0, 128);

win::FormDesign AboutDesign() {
    win::FormDesign design;
    design.Name = "AboutBox";
    design.Caption = std::string("About ") + kProduct;
    design.Border = win::BorderStyle::FixedDialog;
    design.ControlBox = false;
    design.ShowInTaskbar = false;
    design.ClientSize = QSize(win::TwipsToPixels(6375), win::TwipsToPixels(2310));
    design.BackColor = win::kWindowColour;
    design.Position = win::StartUpPosition::CenterOwner;
    return design;
}

win::Label& MakeLabel(win::Canvas& client, win::Label*& label, const char* name, QRect place) {
    label = new win::Label(&client);
    label->Name = name;
    label->Move(place.x(), place.y(), place.width(), place.height());
    label->SetBackStyle(win::BackStyle::Transparent);
    label->SetFont(win::DesignFont("MS Sans Serif", 8.25, true));
    return *label;
}

}  // namespace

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

AboutBox::AboutBox(const std::string& appFolder, win::Form* owner)
    : AboutBox(appFolder, owner, HomepageAddress()) {}

AboutBox::AboutBox(const std::string& appFolder, win::Form* owner, const std::string& homepage)
    : win::Form(AboutDesign(), owner), appFolder_(appFolder) {
    win::Canvas& client = Client();
    client.SetFont(win::DesignFont("MS Sans Serif", 8.25, true));

    imgIcon = new win::Image(&client);
    imgIcon->Name = "imgIcon";
    imgIcon->Move(10, 16, 63, 52);
    // The icon keeps its square shape in the taller side of the box.
    const QImage icon = win::LoadPicture(appFolder + "icon64.png");
    imgIcon->SetPicture(
        icon.isNull() ? icon : icon.scaled(52, 52, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    MakeLabel(client, lblAppVer, "lblAppVer", QRect(95, 20, 313, 17))
        .SetCaption(
            std::string(kProduct) + " Version " +
            VersionText(GRIDWELL_VERSION_MAJOR, GRIDWELL_VERSION_MINOR, GRIDWELL_VERSION_PATCH));
    MakeLabel(client, lblRights, "lblRights", QRect(95, 44, 321, 17)).SetCaption(kRightsNotice);
    MakeLabel(client, lblLicence, "lblLicence", QRect(95, 62, 321, 17)).SetCaption(kLicenceNotice);
    win::Label& link = MakeLabel(client, lblURL, "lblURL", QRect(95, 88, 323, 19));
    link.SetCaption(homepage);
    // A build without a web address has nothing to link to.
    if (homepage.empty()) {
        link.hide();
    }
    link.SetForeColor(kLinkPurple);
    if (owner != nullptr) {
        link.SetMouseIcon(owner->MouseIcon());
        link.SetMousePointer(win::MousePointer::Custom);
    }
    link.OnClick = [this](int) { OnLinkClick(); };

    cmdOK = new win::CommandButton(&client);
    cmdOK->Name = "cmdOK";
    cmdOK->Move(360, 128, 49, 21);
    cmdOK->SetCaption("OK");
    cmdOK->SetFont(win::DesignFont("MS Sans Serif", 8.25));
    cmdOK->OnClick = [this](int) { Unload(); };
    SetDefaultButton(cmdOK);
    // Escape as OK, which only closes the window.
    SetEscapeCloses(true);

    OpenAddress = [](const std::string& address, const std::string& workingFolder) {
        ShellOpen(address, workingFolder);
    };
}

void AboutBox::OnLinkClick() {
    const std::string address = lblURL->Caption();
    if (IsWebAddress(address) && OpenAddress) {
        OpenAddress(address, appFolder_);
    }
}

void ShowAboutBox(const std::string& appFolder, win::Form* owner) {
    AboutBox box(appFolder, owner);
    box.ShowModal();
}

}  // namespace gridwell
