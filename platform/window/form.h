// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the game, built like the classic forms.
//
// A Form is a top-level window whose client area is a Canvas (Client()): the
// controls of the window are made on it at pixel coordinates, everything the
// window "draws on itself" goes to its surface (hDC()), its Paint event is
// Client().OnPaint, and mouse events and drops on the window's background are
// Client()'s events. An optional menu bar sits above the client area, so the
// client area keeps exactly the designed size.
//
// A Form is loaded from construction until Unload(); FindForm finds the
// loaded ones by name, as the program's collection of windows does. Unload() runs
// OnUnload (the close box does the same) and hides the window; the owner of
// the object decides when it is destroyed.
//
// How a small window is made, for example the move list:
//
//     FormDesign design;
//     design.Name = "frmMoveList";
//     design.Caption = "Moves";
//     design.Border = BorderStyle::FixedToolWindow;
//     design.ShowInTaskbar = false;
//     design.ClientSize = QSize(TwipsToPixels(885), TwipsToPixels(4080));
//     design.BackColor = RgbColour(255, 255, 224);
//     design.Position = StartUpPosition::CenterOwner;
//     Form form(design, &mainWindow);
//     ControlArray<PictureBox> lines("pctMoveList");
//     PictureBox& line = lines.Add(0, &form.Client());   // then lines.Load(k)
//     line.OnClick = [&](int k) { choice = k; form.Unload(); };
//     form.ShowModal();
#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/canvas.h"
#include "platform/window/menu.h"
#include "platform/window/units.h"

class QEventLoop;

namespace gridwell::win {

class CommandButton;

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow };
enum class StartUpPosition { Manual, CenterOwner, CenterScreen };
enum class WindowState { Normal, Minimized };

struct FormDesign {
    std::string Name;
    std::string Caption;
    BorderStyle Border = BorderStyle::FixedSingle;
    bool ControlBox = true;  // the close box (and the system menu)
    bool MinButton = false;
    bool MaxButton = false;
    bool ShowInTaskbar = true;
    bool TopMost = false;
    QSize ClientSize{320, 240};  // pixels
    uint32_t BackColor = kButtonFaceColour;
    StartUpPosition Position = StartUpPosition::Manual;
};

class Form : public QWidget {
  public:
    // `owner` is the window a CenterOwner form centres on; it does not own
    // this one.
    explicit Form(const FormDesign& design, QWidget* owner = nullptr);
    ~Form() override;

    const std::string& Name() const { return name_; }
    Canvas& Client() { return *client_; }
    const Canvas& Client() const { return *client_; }
    uint32_t hDC() const { return client_->hDC(); }

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetIcon(const QImage& icon);

    // The menu bar, made on first use.
    MenuBar& Menus();
    bool HasMenus() const { return menus_ != nullptr; }

    // Enter anywhere in the window presses the default button.
    void SetDefaultButton(CommandButton* button) { defaultButton_ = button; }
    CommandButton* DefaultButton() const { return defaultButton_; }
    // Escape anywhere in the window does what its close box does. Off for a
    // window Escape must not close (the main window).
    void SetEscapeCloses(bool closes) { escapeCloses_ = closes; }

    // The window's own cursor picture, which its clickable controls show.
    const QCursor& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(const QCursor& icon);
    // The pointer over the whole window (controls with a pointer of their
    // own keep it).
    void SetMousePointer(MousePointer pointer);

    // Outer position on the screen, in pixels.
    int Left() const { return x(); }
    int Top() const { return y(); }
    void MoveTo(int left, int top);
    WindowState State() const;
    void SetState(WindowState state);

    // Shows the window (placed by its StartUpPosition the first time) and
    // activates it.
    void Show();
    // Shows the window modally and returns once it is hidden or unloaded.
    void ShowModal();
    void Hide();
    bool Loaded() const { return loaded_; }
    // OnUnload, then the window is hidden and FindForm no longer finds it.
    void Unload();

    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;
    // Shown by the program, or again by the system (a restore); before the
    // window reaches the screen, and whether or not it is ever activated.
    std::function<void()> OnShow;
    // Minimised or restored.
    std::function<void()> OnResize;
    std::function<void()> OnUnload;

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void PlaceFirstTime();

    std::string name_;
    FormDesign design_;
    QWidget* owner_;
    Canvas* client_;
    std::unique_ptr<MenuBar> menus_;
    CommandButton* defaultButton_ = nullptr;
    bool escapeCloses_ = false;
    QCursor mouseIcon_;
    bool loaded_ = true;
    bool placed_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

// The loaded window of that name, or null.
Form* FindForm(std::string_view name);

// Repaints the rectangle (right and bottom exclusive) of the window's client
// area at once: the background is restored there and the Paint event runs
// before this returns; nothing outside the rectangle changes.
void RepaintRect(Form& window, int32_t left, int32_t top, int32_t right, int32_t bottom);

}  // namespace gridwell::win
