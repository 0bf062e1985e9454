// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/canvas.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPen>

#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/window/units.h"

namespace gridwell::win {
namespace {

// Posted to a canvas when part of it needs painting; low priority, so that
// it comes after the events already waiting, as the system's paint does.
const QEvent::Type kPaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

// The frame that follows the pointer while a control is dragged.
class OutlineWidget final : public QWidget {
  public:
    explicit OutlineWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int inset = 0; inset < 2; ++inset) {
            const QRect frame = rect().adjusted(inset, inset, -1 - inset, -1 - inset);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawRect(frame);
            painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
            painter.drawRect(frame);
        }
    }
};

}  // namespace

Canvas::Canvas(QWidget* parent, QSize size, uint32_t backColor)
    : ControlWidget<QWidget>(parent), backColor_(backColor) {
    resize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surfaceSize_ = QSize(std::max(size.width(), 1), std::max(size.height(), 1));
    surface_ = gdi::CreateWindowSurface(surfaceSize_.width(), surfaceSize_.height(), backColor_);
    // While a region is painted the drawing reports nothing: the surface is
    // clipped to the region, and PaintRegion shows just that region when it
    // is done.
    gdi::SetChangeListener(surface_, [this](const QRect& changed) {
        if (!painting_) {
            update(changed);
        }
    });
}

Canvas::~Canvas() {
    gdi::SetChangeListener(surface_, {});
    gdiDeleteDC(surface_);
}

uint32_t Canvas::hDC() const {
    SyncSurfaceSize();
    return surface_;
}

void Canvas::SyncSurfaceSize() const {
    const QSize wanted(std::max(width(), 1), std::max(height(), 1));
    if (wanted == surfaceSize_) {
        return;
    }
    const QRegion added = QRegion(0, 0, wanted.width(), wanted.height())
                              .subtracted(QRegion(QRect(QPoint(0, 0), surfaceSize_)));
    gdi::ResizeWindowSurface(surface_, wanted.width(), wanted.height(), backColor_);
    surfaceSize_ = wanted;
    const_cast<Canvas*>(this)->RestoreBackground(added);
}

void Canvas::SetBackColor(uint32_t colour) {
    backColor_ = colour;
    RestoreBackground(QRegion(rect()));
}

void Canvas::SetPicture(const QImage& picture) {
    picture_ = picture;
    RestoreBackground(QRegion(rect()));
}

void Canvas::Cls() {
    RestoreBackground(QRegion(rect()));
    currentX_ = 0;
    currentY_ = 0;
}

void Canvas::RestoreBackground(const QRegion& area) {
    if (area.isEmpty()) {
        return;
    }
    gdi::PaintWith(hDC(), [&](QPainter& painter) {
        painter.setClipRegion(area);
        painter.fillRect(area.boundingRect(), ToQColor(backColor_));
        if (!picture_.isNull()) {
            painter.drawImage(0, 0, picture_);
        }
    });
}

void Canvas::SetFontSize(double points) {
    font_.pixelSize = gdi::PointsToPixels(points);
}

void Canvas::Print(std::string_view text) {
    gdi::TextStyle style;
    style.font = font_;
    style.colour = foreColor_;
    gdi::TextOut(hDC(), static_cast<int>(std::lround(currentX_)),
                 static_cast<int>(std::lround(currentY_)), text, style);
    currentX_ = 0;
    currentY_ += TextHeight(text);
}

int Canvas::TextWidth(std::string_view text) const {
    return gdi::TextExtent(text, font_).width();
}

int Canvas::TextHeight(std::string_view text) const {
    return gdi::TextExtent(text, font_).height();
}

int Canvas::ScaleWidth() const {
    return width();
}

int Canvas::ScaleHeight() const {
    return height();
}

void Canvas::Invalidate(const QRegion& area) {
    pending_ += area.intersected(rect());
    if (!pending_.isEmpty()) {
        PostPaint();
    }
}

void Canvas::PostPaint() {
    if (paintPosted_ || painting_) {
        return;
    }
    paintPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kPaintRequest), Qt::LowEventPriority);
}

void Canvas::UpdateNow() {
    if (painting_ || pending_.isEmpty() || !isVisible()) {
        return;
    }
    const QRegion area = pending_;
    pending_ = QRegion();
    PaintRegion(area);
    if (!pending_.isEmpty()) {
        PostPaint();  // marked while painting
    }
}

void Canvas::PaintRegion(const QRegion& area) {
    const uint32_t dc = hDC();
    painting_ = true;
    // The handler draws the whole window as it should look; the clip keeps
    // that drawing to the region asked for, as the system's paint does, and
    // costs nothing outside it.
    gdi::SetClip(dc, area);
    struct Done {
        Canvas& canvas;
        uint32_t dc;
        const QRegion& area;
        ~Done() {
            gdi::RemoveClip(dc);
            canvas.painting_ = false;
            canvas.update(area);
        }
    } done{*this, dc, area};
    RestoreBackground(area);
    if (OnPaint) {
        OnPaint();
    }
}

void Canvas::RepaintRect(const QRect& area) {
    Invalidate(QRegion(area));
    UpdateNow();
}

void Canvas::Refresh() {
    RepaintRect(rect());
}

void Canvas::BeginDrag(ControlBase& source, QPoint grab) {
    if (outline_ == nullptr) {
        outline_ = new OutlineWidget(this);
    }
    grab_ = grab;
    outline_->setGeometry(QRect(source.Widget().mapTo(this, QPoint(0, 0)), source.Widget().size()));
    outline_->raise();
    outline_->show();
}

void Canvas::DragTo(QPoint pointer) {
    if (Dragging()) {
        outline_->move(pointer - grab_);
    }
}

void Canvas::EndDrag(ControlBase& source, QPoint pointer) {
    if (!Dragging()) {
        return;
    }
    outline_->hide();
    if (!rect().contains(pointer)) {
        return;
    }
    ControlBase* target = this;
    for (QWidget* w = childAt(pointer); w != nullptr && w != this; w = w->parentWidget()) {
        if (auto* control = dynamic_cast<ControlBase*>(w)) {
            target = control;
            break;
        }
    }
    if (target->OnDragDrop) {
        const QPoint local = target->Widget().mapFrom(this, pointer);
        target->OnDragDrop(target->Index, DropArgs{&source, local.x(), local.y()});
    }
}

bool Canvas::Dragging() const {
    return outline_ != nullptr && outline_->isVisibleTo(this);
}

QRect Canvas::DragOutline() const {
    return Dragging() ? outline_->geometry() : QRect();
}

bool Canvas::event(QEvent* event) {
    if (event->type() == kPaintRequest) {
        paintPosted_ = false;
        UpdateNow();
        return true;
    }
    if (focusInverted_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        update();
    }
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            child->installEventFilter(this);
        }
    }
    return QWidget::event(event);
}

bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::HideToParent && watched != outline_ && watched->parent() == this) {
        Invalidate(QRegion(static_cast<QWidget*>(watched)->geometry()));
    }
    return QWidget::eventFilter(watched, event);
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QImage shown = gdi::SurfaceImage(surface_);
    QPoint origin;  // where `shown` starts on the canvas
    // The window's focus widget rather than hasFocus(), as the buttons' focus
    // frames: it marks where the keys go, also while the window is inactive.
    if (focusInverted_ && window()->focusWidget() == this) {
        origin = event->rect().topLeft();
        shown = shown.copy(event->rect());
        shown.invertPixels();
    }
    // One rectangle at a time, each its own clip: under a clip of many
    // rectangles the painter hands tall copies to Qt's worker threads and
    // waits for them, and when other programs keep every core busy that wait
    // is what a click would feel.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(part.topLeft(), shown, part.translated(-origin));
    }
}

void Canvas::SetFocusInverted(bool inverted) {
    focusInverted_ = inverted;
    update();
}

void Canvas::resizeEvent(QResizeEvent* event) {
    SyncSurfaceSize();
    QWidget::resizeEvent(event);
}

void Canvas::showEvent(QShowEvent* event) {
    if (!autoRedraw_) {
        Invalidate(QRegion(rect()));
    }
    QWidget::showEvent(event);
}

}  // namespace gridwell::win
