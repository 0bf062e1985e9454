// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the game's windows are designed with, over Qt widgets. Each
// is a ControlBase (name, Index, Tag, events, pointer, drag mode), sits on a
// window's client area (or inside a PictureBox) at pixel coordinates, and
// takes fonts by their Windows names and colours as 0x00BBGGRR.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdi/text.h"
#include "platform/window/canvas.h"
#include "platform/window/control.h"
#include "platform/window/units.h"

namespace gridwell::win {

// A font given as the designs give it: a Windows name and a size in points.
gdi::Font DesignFont(std::string name, double points, bool bold = false);

enum class ButtonStyle { Standard, Graphical };
enum class TextAlignment { Left, Right, Center };
enum class BackStyle { Transparent, Opaque };

// A push button. Graphical: BackColor with Picture centred over it, pressed
// in while held, and no focus frame unless one is given (SetFocusFrame), in
// which case the frame shows while the button holds its window's focus.
// Click on release over it.
class CommandButton : public ControlWidget<QPushButton> {
  public:
    explicit CommandButton(QWidget* parent);

    std::string Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    ButtonStyle Style() const { return style_; }
    void SetStyle(ButtonStyle style);
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t colour);
    const gdi::Font& Font() const { return font_; }
    void SetFont(const gdi::Font& font);
    // A graphical button's focus frame: `width` pixels of `colour`, `inset`
    // pixels inside its edge; width 0 draws none.
    void SetFocusFrame(uint32_t colour, int width, int inset);
    int FocusFrameWidth() const { return frameWidth_; }

    void CopyDesignFrom(const ControlBase& other) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string caption_;
    ButtonStyle style_ = ButtonStyle::Standard;
    QImage picture_;
    uint32_t backColor_ = kButtonFaceColour;
    gdi::Font font_ = DesignFont("MS Sans Serif", 8.25, true);
    uint32_t frameColour_ = 0;
    int frameWidth_ = 0;
    int frameInset_ = 0;
};

// An option button drawn as a push button: raised, or pressed in while its
// Value is set. Option buttons on one container exclude each other; a click
// sets Value.
// (Qt's own exclusive buttons would leave all but the set one out of the Tab
// order, so the exclusion is the control's.)
class OptionButton : public ControlWidget<QAbstractButton> {
  public:
    explicit OptionButton(QWidget* parent);

    std::string Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    bool Value() const { return isChecked(); }
    // Setting Value clears it on the other option buttons of the container.
    void SetValue(bool value);
    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t colour);
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t colour);
    const gdi::Font& Font() const { return font_; }
    void SetFont(const gdi::Font& font);
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool bold);

    void CopyDesignFrom(const ControlBase& other) override;

  protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string caption_;
    uint32_t backColor_ = kButtonFaceColour;
    uint32_t foreColor_ = kBlack;
    gdi::Font font_ = DesignFont("MS Sans Serif", 8.25, true);
};

// Text on the window: word-wrapped from the top, aligned left, right or
// centred; transparent (the window shows through) or on BackColor.
class Label : public ControlWidget<QWidget> {
  public:
    explicit Label(QWidget* parent);

    std::string Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    void SetBackStyle(win::BackStyle style);
    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t colour);
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t colour);
    const gdi::Font& Font() const { return font_; }
    void SetFont(const gdi::Font& font);

    void CopyDesignFrom(const ControlBase& other) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string caption_;
    TextAlignment alignment_ = TextAlignment::Left;
    win::BackStyle backStyle_ = win::BackStyle::Opaque;
    uint32_t backColor_ = kButtonFaceColour;
    uint32_t foreColor_ = kBlack;
    gdi::Font font_ = DesignFont("MS Sans Serif", 8.25, true);
};

// A picture on the window, with no background of its own: without a picture
// it is a transparent area that still takes the mouse.
class Image : public ControlWidget<QWidget> {
  public:
    explicit Image(QWidget* parent);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

    void CopyDesignFrom(const ControlBase& other) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};

// A one-line text box.
class TextBox : public ControlWidget<QLineEdit> {
  public:
    explicit TextBox(QWidget* parent);

    std::string Text() const { return text().toStdString(); }
    void SetText(std::string_view text);
    int MaxLength() const { return maxLength(); }
    void SetMaxLength(int characters) { setMaxLength(characters > 0 ? characters : 32767); }
    // Selects `length` characters from `start` (0-based), as SelStart and
    // SelLength do together.
    void Select(int start, int length) { setSelection(start, length); }
    const gdi::Font& Font() const { return font_; }
    void SetFont(const gdi::Font& font);
    void SetAlignment(TextAlignment alignment);

    void CopyDesignFrom(const ControlBase& other) override;

  private:
    gdi::Font font_ = DesignFont("MS Sans Serif", 8.25);
};

// A picture box: a Canvas of its own inside a window, with no border.
class PictureBox : public Canvas {
  public:
    explicit PictureBox(QWidget* parent);

    void CopyDesignFrom(const ControlBase& other) override;
};

}  // namespace gridwell::win
