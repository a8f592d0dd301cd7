#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {

enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
                         Password, Pin, Custom };

template <>
struct EnumNames<ContentType> {
    static constexpr std::pair<const char*, ContentType> values[] = {
        {"Standard", ContentType::Standard},         {"Autocorrected", ContentType::Autocorrected},
        {"IntegerNumber", ContentType::IntegerNumber}, {"DecimalNumber", ContentType::DecimalNumber},
        {"Alphanumeric", ContentType::Alphanumeric}, {"Name", ContentType::Name},
        {"EmailAddress", ContentType::EmailAddress}, {"Password", ContentType::Password},
        {"Pin", ContentType::Pin},                   {"Custom", ContentType::Custom}};
};

// A single-line field refuses line breaks; a multi-line one keeps them.
enum class LineType { SingleLine, MultiLine };

template <>
struct EnumNames<LineType> {
    static constexpr std::pair<const char*, LineType> values[] = {{"SingleLine", LineType::SingleLine},
                                                                  {"MultiLine", LineType::MultiLine}};
};

// A text entry. Selecting it (a press, or code) starts editing; deselecting it ends editing
// (end-edit is raised). The text is kept within the line type, the content type's characters
// and the character limit (0 = none) whether typed or set from code. Value-changed is raised
// whenever the text changes, except through SetTextWithoutNotify.
class InputField : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text) { Apply(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Apply(text, false); }
    ContentType GetContentType() const { return m_contentType; }
    void SetContentType(ContentType type) { m_contentType = type; }
    LineType GetLineType() const { return m_lineType; }
    // Made single line, the text loses its line breaks.
    void SetLineType(LineType type);
    // Code points; 0 for no limit.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    Text* TextComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    bool IsFocused() const { return m_focused; }

    ActionEvent<InputField, const std::string&>& OnValueChanged() { return m_onValueChanged; }
    ActionEvent<InputField, const std::string&>& OnEndEdit() { return m_onEndEdit; }
    ActionEvent<InputField, const std::string&>& OnSelectEvent() { return m_onSelect; }
    ActionEvent<InputField, const std::string&>& OnDeselectEvent() { return m_onDeselect; }

    void ActivateInputField();
    // Ends editing: raises end-edit when it was being edited.
    void DeactivateInputField();

    // Typing from the driver or a test: selects the field, replaces its text character by
    // character (value-changed for each accepted one) and submits (end-edit). False, with
    // nothing changed, when the field is inactive, not interactable or read-only.
    bool TypeText(const std::string& text);

    // Whether a code point may follow `before` in a text of this line and content type.
    bool Accepts(const std::string& before, char32_t codePoint) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const std::string& text, bool notify);
    std::string Filter(const std::string& text) const;
    void UpdateLabel();

    std::string m_text;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    int m_characterLimit = 0;
    bool m_readOnly = false;
    bool m_focused = false;
    ActionEvent<InputField, const std::string&> m_onValueChanged;
    ActionEvent<InputField, const std::string&> m_onEndEdit;
    ActionEvent<InputField, const std::string&> m_onSelect;
    ActionEvent<InputField, const std::string&> m_onDeselect;
};

}  // namespace engine
