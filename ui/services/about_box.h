// SPDX-License-Identifier: GPL-3.0-or-later
// AboutBox: the modal box of Help > About Gridwell, with the program's
// version, the rights and licence notices and a link to the game's web
// address when the build has one.
//
// OK has the keyboard when the box opens, and Enter or Escape closes it;
// Tab reaches the link, which shows a focus frame and opens on Enter or
// Space as on a click.
#pragma once

#include <QCursor>
#include <QDialog>

#include <functional>
#include <string>
#include <string_view>

class QPushButton;

namespace gridwell {

// The major version, ".", then the minor version and the revision written
// together: 2.4.7 reads "2.47", 1.0.5 reads "1.05".
std::string VersionText(int major, int minor, int revision);

// The game's web address as the build sets it (GRIDWELL_HOMEPAGE_URL), or
// empty when the build has none.
std::string HomepageAddress();

// True for an http or https address, the only kind the link opens.
bool IsWebAddress(std::string_view address);

class AboutBox final : public QDialog {
    Q_OBJECT

  public:
    // Centred on `owner`, linking to HomepageAddress(); over the link the
    // pointer is `linkPointer`.
    AboutBox(const std::string& appFolder, QWidget& owner, const QCursor& linkPointer);
    // The same with `homepage` as the link; an empty one shows no link.
    AboutBox(const std::string& appFolder, QWidget& owner, const QCursor& linkPointer,
             const std::string& homepage);
    ~AboutBox() override;

    // Opens a web address with the desktop's browser, the desktop's opener
    // running in `workingFolder`; tests replace it.
    std::function<void(const std::string& address, const std::string& workingFolder)> OpenAddress;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    class WebLink;

    // Opens the link's address with the program's folder as working folder,
    // whatever folder the game was started from; only a web address opens.
    void OpenLink();

    std::string appFolder_;
    std::string homepage_;
    QPushButton* ok_;
};

// Shows the About box modally over `owner`; returns when it closes.
void ShowAboutBox(const std::string& appFolder, QWidget& owner, const QCursor& linkPointer);

}  // namespace gridwell
