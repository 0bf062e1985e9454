// What every control and every window's client area has in common: a name,
// its place in a control array, a Tag, its events, its pointer and whether
// it is dragged automatically.
//
// Events are plain functions that receive the control's Index, so that the
// elements of a control array share one handler, as the designs expect. Mouse
// events report the buttons as a mask (1 left, 2 right, 4 middle: for a press
// or release the one button, for a move every button held) and never pass on
// to the control's container.
#pragma once

#include <QCursor>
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

    // What a new element of a control array takes from element 0: size,
    // enabled state, tooltip, pointer, drag mode and every event handler.
    // Derived controls add their own properties. Name and Index stay.
    virtual void CopyDesignFrom(const ControlBase& other);

  protected:
    // ControlWidget's mouse overrides call these; each accepts the event.
    void RaiseMousePress(QMouseEvent* event);
    void RaiseMouseMove(QMouseEvent* event);
    void RaiseMouseRelease(QMouseEvent* event);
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
};

}  // namespace gridwell::win
