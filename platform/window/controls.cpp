// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/controls.h"

#include <QPainter>

namespace gridwell::win {
namespace {

// Builds the design controls on Qt widgets. Setters keep design values in fields and request a
// repaint, or hand them on to Qt; the paintEvent overrides later draw from those fields. The two
// button kinds forward Qt's clicked signal to OnClick with their Index. Each CopyDesignFrom runs
// the base copy first and adds its own values only when the source is of the same kind, which
// ControlArray::Load relies on. Text arrives as UTF-8 and is converted by its stated length, since
// a string_view need not end in a null.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The classic two-pixel edge of a raised button, or of one pressed in.
void DrawEdge(QPainter& painter, const QRect& area, bool sunken) {
    const QColor white(255, 255, 255);
    const QColor light(223, 223, 223);
    const QColor shadow(128, 128, 128);
    const QColor black(0, 0, 0);
    const QRect outer = area.adjusted(0, 0, -1, -1);
    const QRect inner = area.adjusted(1, 1, -2, -2);
    // The bottom and right lines are drawn second, so the two corners they share with the top and
    // left lines take the bottomRight colour.
    auto edge = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    if (sunken) {
        edge(outer, black, white);
        edge(inner, shadow, light);
    } else {
        edge(outer, white, black);
        edge(inner, light, shadow);
    }
}

// Gives the horizontal part only; callers add the vertical flag themselves. Left leaves the switch
// and shares the final return, which also catches a value outside the enum.
int AlignmentFlags(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Right:
            return Qt::AlignRight;
        case TextAlignment::Center:
            return Qt::AlignHCenter;
        case TextAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace

// Converts points to pixels once, here, because gdi::Font carries its size in pixels. Fields not
// set here keep gdi::Font's defaults.
gdi::Font DesignFont(std::string name, double points, bool bold) {
    gdi::Font font;
    font.name = std::move(name);
    font.pixelSize = gdi::PointsToPixels(points);
    font.bold = bold;
    return font;
}

// CommandButton

CommandButton::CommandButton(QWidget* parent) : ControlWidget<QPushButton>(parent) {
    raisesClickOnRelease_ = false;
    QPushButton::setFont(gdi::ToQFont(font_));
    // Qt emits clicked for the mouse, the keyboard and click(), so a form's default button reaches
    // OnClick by this same route. OnClick is tested at each click, so it may be set or replaced
    // after construction.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) {
            OnClick(Index);
        }
    });
}

void CommandButton::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    setText(ToQString(caption));
}

void CommandButton::SetStyle(ButtonStyle style) {
    style_ = style;
    update();
}

void CommandButton::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void CommandButton::SetBackColor(uint32_t colour) {
    backColor_ = colour;
    // The colour is held twice: Qt's own drawing of a Standard button takes it from the palette,
    // while the Graphical branch of paintEvent reads backColor_.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, ToQColor(colour));
    setPalette(palette);
    update();
}

void CommandButton::SetFont(const gdi::Font& font) {
    font_ = font;
    QPushButton::setFont(gdi::ToQFont(font));
}

// Goes through the setters rather than assigning fields, so that Qt's text, palette and font
// follow the copied values. A source of another kind contributes only what ControlBase copies.
void CommandButton::CopyDesignFrom(const ControlBase& other) {
    ControlBase::CopyDesignFrom(other);
    if (const auto* button = dynamic_cast<const CommandButton*>(&other)) {
        SetCaption(button->caption_);
        SetStyle(button->style_);
        SetPicture(button->picture_);
        SetBackColor(button->backColor_);
        SetFont(button->font_);
        SetFocusFrame(button->frameColour_, button->frameWidth_, button->frameInset_);
    }
}

void CommandButton::SetFocusFrame(uint32_t colour, int width, int inset) {
    frameColour_ = colour;
    frameWidth_ = width;
    frameInset_ = inset;
    update();
}

void CommandButton::paintEvent(QPaintEvent* event) {
    // A Standard button is left wholly to Qt, so the picture and the focus frame have no effect on
    // it.
    if (style_ != ButtonStyle::Graphical) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const bool down = isDown();
    painter.fillRect(rect(), ToQColor(backColor_));
    if (!picture_.isNull()) {
        // Centres the picture and shifts it one pixel right and down while pressed. A 21-pixel
        // picture on a 40-pixel button starts at (40 - 21) / 2 = 9, or at 10 when held. A picture
        // larger than the button gets a negative start and is cropped on both sides.
        const QPoint at((width() - picture_.width()) / 2 + (down ? 1 : 0),
                        (height() - picture_.height()) / 2 + (down ? 1 : 0));
        painter.drawImage(at, picture_);
        if (down) {
            painter.setPen(QColor(0, 0, 0));
            // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
            // height, so the rectangle is shrunk to keep the right and bottom lines inside the
            // button.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    } else {
        DrawEdge(painter, rect(), down);
    }
    if (!caption_.empty()) {
        painter.setFont(gdi::ToQFont(font_));
        painter.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
        painter.drawText(rect().translated(down ? 1 : 0, down ? 1 : 0),
                         Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    // The window's focus widget rather than hasFocus(): the frame marks where
    // the keys go, also while another window is active.
    if (frameWidth_ > 0 && window()->focusWidget() == this) {
        const QRect outer = rect().adjusted(frameInset_, frameInset_, -frameInset_, -frameInset_);
        const QColor colour = ToQColor(frameColour_);
        // Draws the frame as nested one-pixel rings going inwards. On a 40-pixel button with inset
        // 3 and width 2, the first ring covers pixels 3 to 36 and the second 4 to 35.
        for (int i = 0; i < frameWidth_; ++i) {
            const QRect ring = outer.adjusted(i, i, -i - 1, -i - 1);
            painter.setPen(colour);
            painter.drawRect(ring);
        }
    }
}

// OptionButton

OptionButton::OptionButton(QWidget* parent) : ControlWidget<QAbstractButton>(parent) {
    raisesClickOnRelease_ = false;
    setCheckable(true);
    QAbstractButton::setFont(gdi::ToQFont(font_));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) {
            OnClick(Index);
        }
    });
}

void OptionButton::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    setText(ToQString(caption));
    update();
}

void OptionButton::SetBackColor(uint32_t colour) {
    backColor_ = colour;
    update();
}

void OptionButton::SetForeColor(uint32_t colour) {
    foreColor_ = colour;
    update();
}

void OptionButton::SetFont(const gdi::Font& font) {
    font_ = font;
    QAbstractButton::setFont(gdi::ToQFont(font));
    update();
}

// Changes a copy and passes it through SetFont, so font_ and the widget's Qt font stay in step.
void OptionButton::SetFontBold(bool bold) {
    gdi::Font font = font_;
    font.bold = bold;
    SetFont(font);
}

// setChecked does not emit clicked, so setting Value from code does not raise OnClick. Clearing a
// button leaves its siblings alone, so a container may have no button set.
void OptionButton::SetValue(bool value) {
    setChecked(value);
    if (!value || parentWidget() == nullptr) {
        return;
    }
    // Only direct children of the same parent form the group; option buttons inside a nested
    // PictureBox are a separate group.
    for (auto* other : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != this) {
            other->setChecked(false);
        }
    }
}

// Qt calls this during a click before it emits clicked, so OnClick already sees this button set
// and its siblings cleared.
void OptionButton::nextCheckState() {
    // A click sets the button, never clears it.
    SetValue(true);
}

// The checked state is not among the values copied here: sharing a container with its source, a
// set copy would have to clear the source.
void OptionButton::CopyDesignFrom(const ControlBase& other) {
    ControlBase::CopyDesignFrom(other);
    if (const auto* option = dynamic_cast<const OptionButton*>(&other)) {
        SetCaption(option->caption_);
        SetBackColor(option->backColor_);
        SetForeColor(option->foreColor_);
        SetFont(option->font_);
    }
}

void OptionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A set button looks the same as one being held: sunken edge, and text moved one pixel right
    // and down.
    const bool in = isChecked() || isDown();
    painter.fillRect(rect(), ToQColor(backColor_));
    DrawEdge(painter, rect(), in);
    painter.setFont(gdi::ToQFont(font_));
    painter.setPen(isEnabled() ? ToQColor(foreColor_) : QColor(128, 128, 128));
    painter.drawText(rect().translated(in ? 1 : 0, in ? 1 : 0),
                     Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        // The dotted frame a push button shows while it has the keyboard.
        painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        // Leaves three pixels free on every side: on a 40-pixel button the frame runs from pixel 3
        // to pixel 36, as drawRect reaches one pixel past the rectangle's width.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

// Label

Label::Label(QWidget* parent) : ControlWidget<QWidget>(parent) {}

void Label::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    SetAccessibleName(caption);
    update();
}

void Label::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    update();
}

void Label::SetBackStyle(win::BackStyle style) {
    backStyle_ = style;
    update();
}

void Label::SetBackColor(uint32_t colour) {
    backColor_ = colour;
    update();
}

void Label::SetForeColor(uint32_t colour) {
    foreColor_ = colour;
    update();
}

void Label::SetFont(const gdi::Font& font) {
    font_ = font;
    update();
}

void Label::CopyDesignFrom(const ControlBase& other) {
    ControlBase::CopyDesignFrom(other);
    if (const auto* label = dynamic_cast<const Label*>(&other)) {
        caption_ = label->caption_;
        alignment_ = label->alignment_;
        backStyle_ = label->backStyle_;
        backColor_ = label->backColor_;
        foreColor_ = label->foreColor_;
        font_ = label->font_;
        update();
    }
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // When transparent, nothing is filled, so whatever the parent painted underneath stays visible
    // around the text.
    if (backStyle_ == win::BackStyle::Opaque) {
        painter.fillRect(rect(), ToQColor(backColor_));
    }
    painter.setFont(gdi::ToQFont(font_));
    painter.setPen(isEnabled() ? ToQColor(foreColor_) : QColor(128, 128, 128));
    // Without Qt::TextShowMnemonic an ampersand in the caption is drawn as it stands, unlike on
    // the buttons.
    painter.drawText(rect(), AlignmentFlags(alignment_) | Qt::AlignTop | Qt::TextWordWrap,
                     ToQString(caption_));
}

// Image

Image::Image(QWidget* parent) : ControlWidget<QWidget>(parent) {}

void Image::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void Image::CopyDesignFrom(const ControlBase& other) {
    ControlBase::CopyDesignFrom(other);
    if (const auto* image = dynamic_cast<const Image*>(&other)) {
        picture_ = image->picture_;
        update();
    }
}

void Image::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    // Drawn from the top-left corner and not stretched to the control; whatever reaches past the
    // control's area is cut off.
    painter.drawImage(0, 0, picture_);
}

// TextBox

TextBox::TextBox(QWidget* parent) : ControlWidget<QLineEdit>(parent) {
    QLineEdit::setFont(gdi::ToQFont(font_));
}

void TextBox::SetText(std::string_view text) {
    setText(ToQString(text));
}

void TextBox::SetFont(const gdi::Font& font) {
    font_ = font;
    QLineEdit::setFont(gdi::ToQFont(font));
}

void TextBox::SetAlignment(TextAlignment alignment) {
    // setAlignment replaces both directions at once, so the vertical centring has to be given
    // again with each horizontal choice.
    setAlignment(Qt::Alignment(AlignmentFlags(alignment)) | Qt::AlignVCenter);
}

// Length limit, alignment and colours have no fields here and are read back from the source's Qt
// widget. The entered text is not copied by this method.
void TextBox::CopyDesignFrom(const ControlBase& other) {
    ControlBase::CopyDesignFrom(other);
    if (const auto* box = dynamic_cast<const TextBox*>(&other)) {
        SetFont(box->font_);
        setMaxLength(box->maxLength());
        setAlignment(box->alignment());
        setPalette(box->palette());
    }
}

// PictureBox

PictureBox::PictureBox(QWidget* parent) : Canvas(parent, QSize(100, 100), kButtonFaceColour) {}

// The drawing state belongs to Canvas, so it is copied through Canvas's accessors. OnPaint goes
// along, so the copy is painted by the same handler as its source.
void PictureBox::CopyDesignFrom(const ControlBase& other) {
    ControlBase::CopyDesignFrom(other);
    if (const auto* box = dynamic_cast<const PictureBox*>(&other)) {
        SetFont(box->Font());
        SetForeColor(box->ForeColor());
        SetAutoRedraw(box->AutoRedraw());
        SetFocusInverted(box->FocusInverted());
        SetBackColor(box->BackColor());
        SetPicture(box->Picture());
        OnPaint = box->OnPaint;
    }
}

}  // namespace gridwell::win
