// SPDX-License-Identifier: GPL-3.0-or-later
// What every control and every window's client area has in common: a name,
// its place in a control array, a Tag, its events, its pointer and whether
// it is dragged automatically.
//
// Events are plain functions that receive the control's Index, so that the
// elements of a control array share one handler, as the designs expect. Mouse
// events report the buttons as a mask (1 left, 2 right, 4 middle: for a press
// or release the one button, for a move every button held) and never pass on
// to the control's container. Key events go first to the control's KeyDown
// handler; a key the handler leaves alone goes on to the Qt widget and, if
// that ignores it too, to the container, so menus' shortcuts and the window's
// default button keep working.
#pragma once

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

namespace gridwell::win {

class Canvas;

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

struct MouseArgs {
    int Button = 0;  // see the masks above
    int Shift = 0;   // kShiftMask | kCtrlMask | kAltMask
    int X = 0;       // pixels, in the control's own area
    int Y = 0;
};

// Key codes as the game's handlers know them.
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

struct KeyArgs {
    int KeyCode = 0;  // one of the codes above, or the Qt key for any other
    int Shift = 0;    // kShiftMask | kCtrlMask | kAltMask
    // A handler that takes the key sets this; the key then goes no further.
    bool Handled = false;
};

KeyArgs KeyArgsOf(const QKeyEvent& event);

class ControlBase;

struct DropArgs {
    ControlBase* Source = nullptr;  // the control that was dragged
    int X = 0;                      // the drop point, in the target's own area
    int Y = 0;
};

enum class MousePointer { Default, Arrow, Hourglass, Custom };

// Automatic: a left-button press starts dragging the control's outline (the
// press raises no MouseDown); releasing the button drops it on whatever
// control or background lies under the pointer, whose OnDragDrop runs.
enum class DragMode { Manual, Automatic };

class ControlBase {
  public:
    explicit ControlBase(QWidget& widget);
    virtual ~ControlBase() = default;
    ControlBase(const ControlBase&) = delete;
    ControlBase& operator=(const ControlBase&) = delete;

    std::string Name;
    int Index = -1;  // the element's index in its control array; -1 for a single control
    std::string Tag;

    std::function<void(int index)> OnClick;
    std::function<void(int index, const MouseArgs&)> OnMouseDown;
    std::function<void(int index, const MouseArgs&)> OnMouseMove;
    std::function<void(int index, const MouseArgs&)> OnMouseUp;
    std::function<void(int index, const DropArgs&)> OnDragDrop;
    std::function<void(int index, KeyArgs&)> OnKeyDown;

    QWidget& Widget() { return *widget_; }
    const QWidget& Widget() const { return *widget_; }

    // Visible as designed: true for a shown control on a window not yet shown.
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);

    std::string ToolTipText() const;
    void SetToolTipText(std::string_view text);

    MousePointer Pointer() const { return pointer_; }
    // Custom shows MouseIcon (the arrow while no icon is set).
    void SetMousePointer(MousePointer pointer);
    const QCursor& MouseIcon() const { return icon_; }
    void SetMouseIcon(const QCursor& icon);

    DragMode Drag() const { return drag_; }
    void SetDragMode(DragMode mode) { drag_ = mode; }

    void SetFocus();
    // A tab stop takes the focus from Tab and from a click; other controls
    // take it only when the game gives it to them.
    bool TabStop() const;
    void SetTabStop(bool tabStop);

    // What assistive technology says of the control. A new name of a shown
    // control is announced as a change.
    std::string AccessibleName() const;
    void SetAccessibleName(std::string_view name);
    void SetAccessibleDescription(std::string_view description);

    // What a new element of a control array takes from element 0: size,
    // enabled state, tooltip, pointer, drag mode and every event handler.
    // Derived controls add their own properties. Name and Index stay.
    virtual void CopyDesignFrom(const ControlBase& other);

  protected:
    // ControlWidget's mouse overrides call these; each accepts the event.
    void RaiseMousePress(QMouseEvent* event);
    void RaiseMouseMove(QMouseEvent* event);
    void RaiseMouseRelease(QMouseEvent* event);
    // True when OnKeyDown took the key.
    bool RaiseKeyPress(QKeyEvent* event);
    // Buttons raise Click from their own signal; other controls on a left
    // press and release over them.
    bool raisesClickOnRelease_ = true;

  private:
    Canvas* DragCanvas();
    QPoint ToCanvas(Canvas& canvas, QPointF local);

    QWidget* widget_;
    MousePointer pointer_ = MousePointer::Default;
    QCursor icon_;
    bool hasIcon_ = false;
    DragMode drag_ = DragMode::Manual;
    bool leftPressed_ = false;
    bool dragging_ = false;
};

MouseArgs MouseArgsOf(const QMouseEvent& event, bool pressOrRelease);

// A control over the Qt widget `QtWidget`, with the one order in which every
// control hands the mouse to the widget and to the game's handlers:
// - press and move: the widget first (a button shows itself pressed), then
//   MouseDown or MouseMove;
// - key press: KeyDown first; the widget only sees keys KeyDown left alone;
// - release: MouseUp first, then the widget, whose own release raises a
//   button's Click. So every control reports MouseUp before Click, and a
//   handler that hides the control does not cancel its click.
// The event never passes on to the container, whatever the widget did with it.
template <class QtWidget>
class ControlWidget : public QtWidget, public ControlBase {
  public:
    explicit ControlWidget(QWidget* parent)
        : QtWidget(parent), ControlBase(static_cast<QWidget&>(*this)) {}

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        QtWidget::mousePressEvent(event);
        RaiseMousePress(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        QtWidget::mouseMoveEvent(event);
        RaiseMouseMove(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        RaiseMouseRelease(event);
        QtWidget::mouseReleaseEvent(event);
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!RaiseKeyPress(event)) {
            QtWidget::keyPressEvent(event);
        }
    }
};

}  // namespace gridwell::win
