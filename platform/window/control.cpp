// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/control.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/window/canvas.h"

namespace gridwell::win {

namespace {

// The Shift, Ctrl and Alt keys held, as the handlers' mask.
int ShiftMaskOf(Qt::KeyboardModifiers keys) {
    // Shift with Alt gives 1 | 4 = 5; other modifiers, such as the keypad's, add nothing.
    int mask = 0;
    if (keys & Qt::ShiftModifier) {
        mask |= kShiftMask;
    }
    if (keys & Qt::ControlModifier) {
        mask |= kCtrlMask;
    }
    if (keys & Qt::AltModifier) {
        mask |= kAltMask;
    }
    return mask;
}

}  // namespace

// On a release Qt's buttons() no longer holds the button let go, so presses and releases use
// button(). Letting go of the left while the right stays down gives 1; a move after that gives 2.
MouseArgs MouseArgsOf(const QMouseEvent& event, bool pressOrRelease) {
    const Qt::MouseButtons buttons =
        pressOrRelease ? Qt::MouseButtons(event.button()) : event.buttons();
    MouseArgs args;
    if (buttons & Qt::LeftButton) {
        args.Button |= kLeftButton;
    }
    if (buttons & Qt::RightButton) {
        args.Button |= kRightButton;
    }
    if (buttons & Qt::MiddleButton) {
        args.Button |= kMiddleButton;
    }
    args.Shift = ShiftMaskOf(event.modifiers());
    const QPoint at = event.position().toPoint();
    args.X = at.x();
    args.Y = at.y();
    return args;
}

// The keys the game's handlers test for, under their own codes; any other key
// passes through as Qt's code.
struct KeyCodeOf {
    int qtKey;
    int code;
};
// Shift+Tab reaches Qt as Backtab, so it shares Tab's code and a handler tells the two apart by
// Shift. Return and the keypad's Enter are one key to the handlers.
constexpr KeyCodeOf kKeyCodes[] = {
    {Qt::Key_Tab, kKeyTab},      {Qt::Key_Backtab, kKeyTab},   {Qt::Key_Return, kKeyReturn},
    {Qt::Key_Enter, kKeyReturn}, {Qt::Key_Escape, kKeyEscape}, {Qt::Key_Space, kKeySpace},
    {Qt::Key_Home, kKeyHome},    {Qt::Key_Left, kKeyLeft},     {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, kKeyRight},  {Qt::Key_Down, kKeyDown},
};

KeyArgs KeyArgsOf(const QKeyEvent& event) {
    KeyArgs args;
    args.KeyCode = event.key();
    for (const KeyCodeOf& key : kKeyCodes) {
        if (key.qtKey == event.key()) {
            args.KeyCode = key.code;
            break;
        }
    }
    args.Shift = ShiftMaskOf(event.modifiers());
    return args;
}

// The widget is not owned. In ControlWidget it is the same object as this control, and its Qt base
// is listed first, so it is already built when this runs.
ControlBase::ControlBase(QWidget& widget) : widget_(&widget) {
    // Moves are reported with no button held, too.
    widget_->setMouseTracking(true);
}

bool ControlBase::Visible() const {
    const QWidget* parent = widget_->parentWidget();
    // isVisibleTo leaves out whether the parent itself is shown; a widget without a parent has
    // only its real state to report.
    return parent == nullptr ? widget_->isVisible() : widget_->isVisibleTo(parent);
}

void ControlBase::SetVisible(bool visible) {
    widget_->setVisible(visible);
}

bool ControlBase::Enabled() const {
    // Qt sets this attribute for the widget's own setEnabled(false), so a control in a disabled
    // container still reports its own setting, where isEnabled() would be false.
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void ControlBase::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

int ControlBase::Left() const {
    return widget_->x();
}
int ControlBase::Top() const {
    return widget_->y();
}
int ControlBase::Width() const {
    return widget_->width();
}
int ControlBase::Height() const {
    return widget_->height();
}

void ControlBase::Move(int left, int top) {
    widget_->move(left, top);
}

void ControlBase::Move(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

std::string ControlBase::ToolTipText() const {
    return widget_->toolTip().toStdString();
}

void ControlBase::SetToolTipText(std::string_view text) {
    widget_->setToolTip(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ControlBase::SetMousePointer(MousePointer pointer) {
    pointer_ = pointer;
    switch (pointer) {
        case MousePointer::Default:
            // Not the same as Arrow: without a cursor of its own the widget shows its parent's.
            widget_->unsetCursor();
            break;
        case MousePointer::Arrow:
            widget_->setCursor(Qt::ArrowCursor);
            break;
        case MousePointer::Hourglass:
            widget_->setCursor(Qt::WaitCursor);
            break;
        case MousePointer::Custom:
            widget_->setCursor(hasIcon_ ? icon_ : QCursor(Qt::ArrowCursor));
            break;
    }
}

void ControlBase::SetMouseIcon(const QCursor& icon) {
    icon_ = icon;
    hasIcon_ = true;
    // Icon and pointer may be set in either order: the icon waits in icon_ until Custom is chosen,
    // and replaces the cursor at once if it already is.
    if (pointer_ == MousePointer::Custom) {
        widget_->setCursor(icon_);
    }
}

void ControlBase::SetFocus() {
    // A window that is not active gets no focus events, so whatever draws
    // itself by holding the focus is told here.
    QWidget* before = widget_->window()->focusWidget();
    // `before` has to be read ahead of this call, which changes the window's focus widget.
    widget_->setFocus(Qt::OtherFocusReason);
    if (before != nullptr && before != widget_) {
        before->update();
    }
    widget_->update();
}

// Position, visibility, Tag and the accessible texts are not copied. The handlers are copies, so
// giving `other` a new one later does not change this control.
void ControlBase::CopyDesignFrom(const ControlBase& other) {
    widget_->resize(other.widget_->size());
    widget_->setEnabled(other.widget_->isEnabled());
    widget_->setToolTip(other.widget_->toolTip());
    widget_->setFocusPolicy(other.widget_->focusPolicy());
    if (other.hasIcon_) {
        SetMouseIcon(other.icon_);
    }
    SetMousePointer(other.pointer_);
    drag_ = other.drag_;
    OnClick = other.OnClick;
    OnMouseDown = other.OnMouseDown;
    OnMouseMove = other.OnMouseMove;
    OnMouseUp = other.OnMouseUp;
    OnDragDrop = other.OnDragDrop;
    OnKeyDown = other.OnKeyDown;
}

bool ControlBase::TabStop() const {
    return (widget_->focusPolicy() & Qt::TabFocus) != 0;
}

void ControlBase::SetTabStop(bool tabStop) {
    widget_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}

std::string ControlBase::AccessibleName() const {
    return widget_->accessibleName().toStdString();
}

void ControlBase::SetAccessibleName(std::string_view name) {
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Setting the same name again stops here, so an unchanged name is not announced.
    if (text == widget_->accessibleName()) {
        return;
    }
    // Qt announces the change itself when the name is set.
    widget_->setAccessibleName(text);
}

void ControlBase::SetAccessibleDescription(std::string_view description) {
    widget_->setAccessibleDescription(
        QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())));
}

// False sends the key on to the Qt widget in ControlWidget::keyPressEvent; that is also the answer
// without a handler or while disabled.
bool ControlBase::RaiseKeyPress(QKeyEvent* event) {
    if (!OnKeyDown || !widget_->isEnabled()) {
        return false;
    }
    KeyArgs args = KeyArgsOf(*event);
    OnKeyDown(Index, args);
    if (args.Handled) {
        event->accept();
    }
    return args.Handled;
}

// The search starts at the parent, so a Canvas that is itself dragged moves over the canvas around
// it. Null when there is none.
Canvas* ControlBase::DragCanvas() {
    for (QWidget* w = widget_->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* canvas = dynamic_cast<Canvas*>(w)) {
            return canvas;
        }
    }
    return nullptr;
}

QPoint ControlBase::ToCanvas(Canvas& canvas, QPointF local) {
    // mapTo needs an ancestor of the widget, which a canvas from DragCanvas() is.
    return widget_->mapTo(&canvas, local.toPoint());
}

void ControlBase::RaiseMousePress(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
        if (drag_ == DragMode::Automatic) {
            if (Canvas* canvas = DragCanvas()) {
                dragging_ = true;
                // The grab point keeps the outline in place under the pointer: grabbed at (5, 3),
                // with the pointer at (105, 63) on the canvas, it stands at (100, 60).
                canvas->BeginDrag(*this, event->position().toPoint());
                return;
            }
        }
    }
    // An automatic drag that finds no canvas also ends up here, as an ordinary press.
    if (OnMouseDown) {
        OnMouseDown(Index, MouseArgsOf(*event, true));
    }
}

void ControlBase::RaiseMouseMove(QMouseEvent* event) {
    event->accept();
    if (dragging_) {
        if (Canvas* canvas = DragCanvas()) {
            canvas->DragTo(ToCanvas(*canvas, event->position()));
        }
        // While dragging, OnMouseMove stays silent.
        return;
    }
    if (OnMouseMove) {
        OnMouseMove(Index, MouseArgsOf(*event, false));
    }
}

void ControlBase::RaiseMouseRelease(QMouseEvent* event) {
    event->accept();
    // Read before leftPressed_ is cleared below; a release whose press did not come to this
    // control raises no Click.
    const bool wasLeft = event->button() == Qt::LeftButton && leftPressed_;
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = false;
    }
    // Another button let go during a drag is reported as a plain MouseUp and the drag goes on.
    if (dragging_ && event->button() == Qt::LeftButton) {
        // Cleared before EndDrag, which runs the target's OnDragDrop, so that handler finds the
        // drag over. The return then skips MouseUp and Click.
        dragging_ = false;
        if (Canvas* canvas = DragCanvas()) {
            canvas->EndDrag(*this, ToCanvas(*canvas, event->position()));
        }
        return;
    }
    // A handler may hide or even delete siblings; take what is needed first.
    const bool inside = widget_->rect().contains(event->position().toPoint());
    // The handler must not delete this control: its members are read again below, and
    // ControlWidget then passes the release to the Qt widget.
    if (OnMouseUp) {
        OnMouseUp(Index, MouseArgsOf(*event, true));
    }
    // Sliding off before letting go cancels the Click: a control 100 pixels wide covers x from 0
    // to 99, so a release at 100 is outside.
    if (raisesClickOnRelease_ && wasLeft && inside && OnClick) {
        OnClick(Index);
    }
}

}  // namespace gridwell::win
