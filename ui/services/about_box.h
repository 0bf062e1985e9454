// SPDX-License-Identifier: GPL-3.0-or-later
// AboutBox: the modal box of Help > About Gridwell, with the program's
// version, the rights and licence notices and a link to the game's web
// address when the build has one.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

#include "platform/window/controls.h"
#include "platform/window/form.h"

namespace gridwell {

// The major version, ".", then the minor version and the revision written
// together: 2.4.7 reads "2.47", 1.0.5 reads "1.05".
std::string VersionText(int major, int minor, int revision);

// The game's web address as the build sets it (GRIDWELL_HOMEPAGE_URL), or
// empty when the build has none.
std::string HomepageAddress();

// True for an http or https address, the only kind the link opens.
bool IsWebAddress(std::string_view address);

class AboutBox final : public win::Form {
  public:
    // Made with its controls as designed and its texts set, centred on
    // `owner` (whose custom cursor the link shows), linking to
    // HomepageAddress().
    AboutBox(const std::string& appFolder, win::Form* owner);
    // The same with `homepage` as the link; an empty one hides the link.
    AboutBox(const std::string& appFolder, win::Form* owner, const std::string& homepage);

    win::Image* imgIcon = nullptr;
    win::Label* lblAppVer = nullptr;
    win::Label* lblRights = nullptr;
    win::Label* lblLicence = nullptr;
    win::Label* lblURL = nullptr;
    win::CommandButton* cmdOK = nullptr;

    // Opens a web address with the desktop's browser, the desktop's opener
    // running in `workingFolder`; tests replace it.
    std::function<void(const std::string& address, const std::string& workingFolder)> OpenAddress;

  private:
    // Opens the link's address with the program's folder as working folder,
    // whatever folder the game was started from.
    void OnLinkClick();

    std::string appFolder_;
};

// Shows the About box modally over `owner`; returns when OK closes it.
void ShowAboutBox(const std::string& appFolder, win::Form* owner);

}  // namespace gridwell
