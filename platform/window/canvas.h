// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing area with the classic picture-box behaviour: the client area of
// every window (Form::Client()) and every PictureBox.
//
// It owns a surface of the drawing layer the size of its area (hDC()): what
// is drawn there through the layer appears at once. The background is
// BackColor with Picture over it from the top-left corner; Cls restores it.
// Text goes out at CurrentX, CurrentY in Font and ForeColor, transparently.
//
// Painting works as on the classic desktop. Areas that lose what was drawn
// there (the canvas is shown, a child control is hidden and uncovers its
// rectangle) are invalidated; at the next turn of the event loop (or within
// LetWaitingEventsRun) the background is restored in the invalid area and
// OnPaint runs, and whatever it draws outside that area is put back as it
// was, so the handler effectively runs clipped. RepaintRect does the same at
// once, before it returns. With AutoRedraw the canvas keeps its drawing when
// shown again instead. A hidden canvas does not paint; showing it
// invalidates all of it.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/gdi/text.h"
#include "platform/window/control.h"

namespace gridwell::win {

class Canvas : public ControlWidget<QWidget> {
  public:
    Canvas(QWidget* parent, QSize size, uint32_t backColor);
    ~Canvas() override;

    // The drawing layer's device context of this area, always the area's
    // current size (also while the canvas is hidden and Qt has not yet told
    // it of a new size).
    uint32_t hDC() const;

    uint32_t BackColor() const { return backColor_; }
    // Clears the area to the new colour (and the picture).
    void SetBackColor(uint32_t colour);
    const QImage& Picture() const { return picture_; }
    // Shown at once as the background; a null image removes it.
    void SetPicture(const QImage& picture);
    // Restores the background everywhere; CurrentX = CurrentY = 0.
    void Cls();
    // Restores the background inside `area` only.
    void RestoreBackground(const QRegion& area);

    const gdi::Font& Font() const { return font_; }
    void SetFont(const gdi::Font& font) { font_ = font; }
    void SetFontName(std::string name) { font_.name = std::move(name); }
    void SetFontSize(double points);
    void SetFontBold(bool bold) { font_.bold = bold; }
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t colour) { foreColor_ = colour; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }
    // Draws `text` at the current position, then moves to the start of the
    // next line (x = 0, y + the text's height).
    void Print(std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    // The inner size; every area of the game measures in pixels.
    int ScaleWidth() const;
    int ScaleHeight() const;

    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool keep) { autoRedraw_ = keep; }
    // While the area holds its window's focus it shows inverted, as the
    // selected line of a list does; what was drawn on it stays as it is.
    bool FocusInverted() const { return focusInverted_; }
    void SetFocusInverted(bool inverted);

    // The Paint event.
    std::function<void()> OnPaint;
    // Marks `area` as needing paint; it is painted at the next turn of the
    // event loop.
    void Invalidate(const QRegion& area);
    // Paints what is marked, now (nothing while hidden).
    void UpdateNow();
    // Invalidate + UpdateNow: the area is repainted before this returns.
    void RepaintRect(const QRect& area);
    // The whole area, at once.
    void Refresh();

    // Dragging a control with DragMode::Automatic over this area (the
    // control calls these). `grab` is the pressed point inside the source.
    void BeginDrag(ControlBase& source, QPoint grab);
    void DragTo(QPoint pointer);
    void EndDrag(ControlBase& source, QPoint pointer);
    bool Dragging() const;
    // The outline that follows the pointer while dragging (for tests).
    QRect DragOutline() const;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void SyncSurfaceSize() const;
    void PostPaint();
    void PaintRegion(const QRegion& area);

    uint32_t surface_ = 0;
    mutable QSize surfaceSize_;
    uint32_t backColor_;
    QImage picture_;
    gdi::Font font_;
    uint32_t foreColor_ = kDefaultForeColor;
    double currentX_ = 0;
    double currentY_ = 0;
    bool autoRedraw_ = false;
    bool focusInverted_ = false;
    QRegion pending_;
    bool paintPosted_ = false;
    bool painting_ = false;
    QWidget* outline_ = nullptr;
    QPoint grab_;

    static constexpr uint32_t kDefaultForeColor = 0x000000;
};

}  // namespace gridwell::win
