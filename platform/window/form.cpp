// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/window/controls.h"

namespace gridwell::win {
namespace {

// Implements the top-level window: a frame derived from the design around one Canvas that holds
// the client area. A shared list names the forms that are loaded; the constructor adds to it,
// Unload and the destructor remove, and FindForm searches it. Closing by title bar or Escape goes
// through closeEvent to Unload, whose hide() leads to hideEvent, and that ends the loop ShowModal
// waits in.
std::vector<Form*>& Registry() {
    static std::vector<Form*> forms;
    return forms;
}

// Runs from both Unload and the destructor; a form that is no longer listed is simply not found.
void Unregister(Form* form) {
    auto& forms = Registry();
    forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

Qt::WindowFlags FlagsFor(const FormDesign& design) {
    Qt::WindowFlags flags = design.ShowInTaskbar ? Qt::Window : Qt::Tool;
    switch (design.Border) {
        case BorderStyle::None:
            return flags | Qt::FramelessWindowHint |
                   (design.TopMost ? Qt::WindowStaysOnTopHint : Qt::WindowFlags());
        case BorderStyle::FixedDialog:
            if (design.ShowInTaskbar) {
                flags = Qt::Dialog;
            }
            break;
        case BorderStyle::FixedToolWindow:
            flags = Qt::Tool;
            break;
        case BorderStyle::FixedSingle:
        case BorderStyle::Sizable:
            break;
    }
    // CustomizeWindowHint turns off Qt's default title bar buttons, so only those added below
    // appear. Without ControlBox, MinButton and MaxButton are ignored.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design.ControlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (design.MinButton) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if (design.MaxButton) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (design.TopMost) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    return flags;
}

}  // namespace

// The owner is not the Qt parent, so it does not delete this form; it serves as the reference for
// centring.
Form::Form(const FormDesign& design, QWidget* owner)
    : QWidget(nullptr, FlagsFor(design)), name_(design.Name), design_(design), owner_(owner) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    client_ = new Canvas(this, design.ClientSize, design.BackColor);
    client_->Name = design.Name;
    layout->addWidget(client_);
    if (design.Border == BorderStyle::Sizable) {
        client_->setMinimumSize(1, 1);
    } else {
        client_->setFixedSize(design.ClientSize);
        // Ties the window to its layout's size, so a menu bar added later makes the window taller
        // instead of taking room from the client area.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    SetCaption(design.Caption);
    Registry().push_back(this);
}

Form::~Form() {
    Unregister(this);
    if (modalLoop_ != nullptr) {
        modalLoop_->quit();
    }
}

std::string Form::Caption() const {
    return windowTitle().toStdString();
}

void Form::SetCaption(std::string_view caption) {
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void Form::SetIcon(const QImage& icon) {
    setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

MenuBar& Form::Menus() {
    if (menus_ == nullptr) {
        auto* bar = new QMenuBar(this);
        // Keeps the bar inside the window even on desktops that offer a global menu bar. The cast
        // below holds because the constructor installs a QVBoxLayout.
        bar->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
        menus_ = std::make_unique<MenuBar>(*bar);
    }
    return *menus_;
}

void Form::SetMouseIcon(const QCursor& icon) {
    mouseIcon_ = icon;
    client_->SetMouseIcon(icon);
}

void Form::SetMousePointer(MousePointer pointer) {
    client_->SetMousePointer(pointer);
}

void Form::MoveTo(int left, int top) {
    placed_ = true;
    move(left, top);
}

WindowState Form::State() const {
    // A maximised window also reports Normal.
    return isMinimized() ? WindowState::Minimized : WindowState::Normal;
}

void Form::SetState(WindowState state) {
    if (state == WindowState::Minimized) {
        setWindowState(windowState() | Qt::WindowMinimized);
    } else {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
}

// Runs its placement once; an earlier MoveTo sets placed_ and so overrides the design's start
// position.
void Form::PlaceFirstTime() {
    if (placed_) {
        return;
    }
    placed_ = true;
    // The size must be final before centring, which uses width() and height().
    adjustSize();
    QRect around;
    if (design_.Position == StartUpPosition::CenterOwner && owner_ != nullptr) {
        around = owner_->frameGeometry();
    } else if (design_.Position != StartUpPosition::Manual && screen() != nullptr) {
        around = screen()->availableGeometry();
    }
    // Manual leaves the rectangle empty and so the window unmoved. On a 1920x1080 area at the
    // origin the centre is (959, 539), which puts a 400x300 window at (759, 389).
    if (around.isValid()) {
        move(around.center() - QPoint(width() / 2, height() / 2));
    }
}

void Form::Show() {
    PlaceFirstTime();
    show();
    // The offscreen platform (the tests') has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
    }
    activateWindow();
}

void Form::ShowModal() {
    // Set before showing, because Qt applies modality when a window is shown.
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    // A handler run by Show may already have hidden the form; entering the loop then would wait
    // for a hide that has already happened.
    if (isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
}

void Form::Hide() {
    hide();
}

void Form::Unload() {
    // Makes a second call do nothing, such as a close after an explicit Unload.
    if (!loaded_) {
        return;
    }
    // The handler runs while the form is still listed and visible, so FindForm can still find it.
    if (OnUnload) {
        OnUnload();
    }
    loaded_ = false;
    Unregister(this);
    hide();
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && OnActivate) {
        OnActivate();
    } else if (event->type() == QEvent::WindowDeactivate && OnDeactivate) {
        OnDeactivate();
    } else if (event->type() == QEvent::Show && OnShow) {
        OnShow();
    }
    return QWidget::event(event);
}

void Form::changeEvent(QEvent* event) {
    // Reacts to state changes such as minimising and restoring, not to ordinary changes of size.
    if (event->type() == QEvent::WindowStateChange && OnResize) {
        OnResize();
    }
    QWidget::changeEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    Unload();
    event->accept();
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Qt passes a key up here when the focused child ignores it. Enter works with any modifier,
    // Escape only without one.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultButton_ != nullptr && defaultButton_->isVisible() &&
        defaultButton_->isEnabled()) {
        defaultButton_->click();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && escapeCloses_) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
    // Minimising hides the window by the system's hand; only a real hide
    // ends a modal showing.
    if (modalLoop_ != nullptr && !event->spontaneous()) {
        modalLoop_->quit();
    }
    QWidget::hideEvent(event);
}

// Returns the earliest created of several forms with the same name, or null when none is loaded.
Form* FindForm(std::string_view name) {
    for (Form* form : Registry()) {
        if (form->Name() == name) {
            return form;
        }
    }
    return nullptr;
}

// Right and bottom are exclusive: left 10 and right 30 give a width of 20, columns 10 to 29.
void RepaintRect(Form& window, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    window.Client().RepaintRect(QRect(left, top, right - left, bottom - top));
}

}  // namespace gridwell::win
