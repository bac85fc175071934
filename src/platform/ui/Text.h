#pragma once
// A text label with rich-text tags, alignment, wrapping and inline sprites. It is shaped again
// only when something that changes its look changes (text, size on screen, colour, style); the
// shaped result is a texture drawn as one quad. A label keeps its last few shapes of the same
// text, so one whose size pulses is shaped once per size, not once per frame.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteSet.h"
#include "platform/ui/TextRasterizer.h"

namespace platform::ui {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    QF_COMPONENT_CLONE(Text)
    Text() { SetRaycastTarget(false); }
    Text(const Text& other)
        : Graphic(other),
          text_(other.text_),
          fontSize_(other.fontSize_),
          alignment_(other.alignment_),
          wrap_(other.wrap_),
          bold_(other.bold_),
          lineSpacing_(other.lineSpacing_),
          spriteSet_(other.spriteSet_) {}

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    float fontSize() const { return fontSize_; }  // layout units
    void SetFontSize(float value) { fontSize_ = value; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value) { alignment_ = value; }
    bool enableWordWrapping() const { return wrap_; }
    void SetEnableWordWrapping(bool value) { wrap_ = value; }
    bool bold() const { return bold_; }
    void SetBold(bool value) { bold_ = value; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value) { lineSpacing_ = value; }
    const SpriteSetPtr& spriteAsset() const { return spriteSet_; }
    void SetSpriteAsset(SpriteSetPtr value) { spriteSet_ = std::move(value); }

    // Shapes now if needed; the last shaped result (screen pixels).
    const RasterizedText& Shaped();
    int LayoutCount() const { return layouts_; }

    void Populate(UiDrawContext& ctx) override;

  private:
    // What else the shaped texture depends on; the text is compared apart, so that checking it
    // every frame copies nothing.
    struct Key {
        float pixelSize = -1, wrapWidth = -1, lineSpacing = 1;
        int align = 0;
        bool bold = false;
        Color color;
        const SpriteSet* sprites = nullptr;
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;

    std::string text_;
    float fontSize_ = 36.0f;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    bool bold_ = false;
    float lineSpacing_ = 1.0f;
    SpriteSetPtr spriteSet_;
    std::string shapedText_;
    Key key_;
    RasterizedText shaped_;
    // Earlier shapes of `shapedText_`, oldest first.
    struct Kept {
        Key key;
        RasterizedText shaped;
    };
    static constexpr std::size_t kKeptShapes = 32;
    std::vector<Kept> kept_;
    int layouts_ = 0;
};

}  // namespace platform::ui
