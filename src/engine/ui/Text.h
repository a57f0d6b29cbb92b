#pragma once
// A UI text: content, font, style and size. Preferred sizes use a fixed metric (each character
// half the font size wide, each line one font size times the line spacing high), so layouts come
// out the same on every machine. Rich-text tags stay in the text as written and take no room.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

class Text : public Graphic {
public:
    static constexpr float kCharWidth = 0.5f;  // of the font size, per character

    // --- content ---
    const std::string& text() const { return text_; }
    void setText(const std::string& t) { text_ = t; }
    bool supportRichText() const { return richText_; }
    void setSupportRichText(bool on) { richText_ = on; }

    // --- look ---
    std::shared_ptr<Font> font() const { return font_; }
    void setFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style) { fontStyle_ = style; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void setResizeTextForBestFit(bool on) { bestFit_ = on; }
    int resizeTextMinSize() const { return bestFitMin_; }
    void setResizeTextMinSize(int size) { bestFitMin_ = size; }
    int resizeTextMaxSize() const { return bestFitMax_; }
    void setResizeTextMaxSize(int size) { bestFitMax_ = size; }

    // --- measured ---
    // The widest line, unwrapped.
    float preferredWidth() const;
    // Every line, wrapped at the rectangle's width when wrapping.
    float preferredHeight() const;
    // The text as shown: rich-text tags removed when rich text is on.
    std::string VisibleText() const;

    void Serialize(Fields& fields) override;

private:
    std::string text_;
    bool richText_ = true;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;  // points; also the metric's unit
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
};

}  // namespace engine
