/*
 * Holds the text of an input field, filters what goes into it, and reports changes and the end of
 * editing. Changes pass through Apply, which runs Filter, stores the result, refreshes the label
 * and then notifies. Filter builds the text one code point at a time and asks Accepts about each.
 * The focused flag marks an edit in progress: activation sets it, and clearing it fires onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/FieldCodec.h"
#include "engine/text/Utf8Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <vector>

namespace engine {
namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Field("text", &InputField::m_text)
        .Field("textComponent", &InputField::m_textComponent)
        .Field("placeholder", &InputField::m_placeholder)
        .Field("contentType", &InputField::m_contentType)
        .Field("lineType", &InputField::m_lineType)
        .Field("characterLimit", &InputField::m_characterLimit)
        .Field("readOnly", &InputField::m_readOnly)
        .Field("onValueChanged", &InputField::m_onValueChanged)
        .Field("onEndEdit", &InputField::m_onEndEdit)
        .Field("onSelect", &InputField::m_onSelect)
        .Field("onDeselect", &InputField::m_onDeselect)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

// Judges one character given the text accepted before it, so rules on position and repetition need
// no second pass. As a decimal number, "-1.5.2" becomes "-1.52": the second point is refused and
// the digits stay.
bool InputField::Accepts(const std::string& before, char32_t c) const {
    if (c == 0) return false;
    // In other line types a line break still has to pass the content type, so a number field
    // refuses it anyway.
    if ((c == '\n' || c == '\r') && m_lineType == LineType::SingleLine) return false;
    switch (m_contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
    case ContentType::Custom:
        return true;
    case ContentType::IntegerNumber:
    case ContentType::Pin:
        if (IsDigit(c)) return true;
        // A minus sign is for integers only, and only as the first character; a pin takes digits
        // alone.
        return m_contentType == ContentType::IntegerNumber && c == '-' && before.empty();
    case ContentType::DecimalNumber:
        if (IsDigit(c)) return true;
        if (c == '-') return before.empty();
        return c == '.' && before.find('.') == std::string::npos;
    case ContentType::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
        // No leading space and no two in a row. Looking at the last byte is enough, since a space
        // byte never occurs inside a longer UTF-8 sequence.
        if (c == ' ') return !before.empty() && before.back() != ' ';
        // Everything beyond ASCII is let through, so accented and non-Latin names work.
        return c == '\'' || c >= 0x80 || IsAsciiLetter(c);
    case ContentType::EmailAddress: {
        if (IsDigit(c) || IsAsciiLetter(c)) return true;
        if (c == '@') return before.find('@') == std::string::npos;
        static constexpr std::u32string_view kAllowed = U"!#$%&'*+-/=?^_`{|}~.";
        return kAllowed.find(c) != std::u32string_view::npos;
    }
    }
    return true;
}

std::string InputField::Filter(const std::string& text) const {
    std::string out;
    int count = 0;
    for (char32_t cp : Utf8Text::Decode(text)) {
        // The limit counts accepted code points, not bytes, and 0 means no limit. With limit 3, an
        // integer field turns "a1b2c34" into "123".
        if (m_characterLimit > 0 && count >= m_characterLimit) break;
        if (!Accepts(out, cp)) continue;
        Utf8Text::Append(cp, out);
        ++count;
    }
    return out;
}

// `text` may be m_text itself, as in the setters below, because the filtered copy is finished
// before m_text is replaced. Unchanged text returns early, so a listener that sets the same text
// again does not loop.
void InputField::Apply(const std::string& text, bool notify) {
    std::string filtered = Filter(text);
    if (filtered == m_text) return;
    m_text = std::move(filtered);
    UpdateLabel();
    // Comes last, so listeners find the new text and label in place.
    if (notify) m_onValueChanged.Invoke(m_text);
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    // Text that is now too long is cut at once, and listeners hear of it.
    Apply(m_text, true);
}

void InputField::SetLineType(LineType type) {
    m_lineType = type;
    Apply(m_text, true);
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent = Ref<Text>(text);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_placeholder = Ref<Graphic>(placeholder);
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = m_textComponent.Get()) {
        if (m_contentType == ContentType::Password || m_contentType == ContentType::Pin) {
            // One star per code point rather than per byte, so "é1", three bytes long, shows two
            // stars.
            label->SetText(std::string(Utf8Text::Decode(m_text).size(), '*'));
        } else {
            label->SetText(m_text);
        }
    }
    // The placeholder is enabled only while the text is empty.
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_text.empty());
}

// A read-only field can still take focus; TypeText is what refuses it.
void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_focused = true;
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once and
    // onEndEdit fires once per edit.
    m_focused = false;
    m_onEndEdit.Invoke(m_text);
}

// Replaces the text as if typed by hand, one character at a time, and ends the edit. True means
// the field took input, even if the filter refused every character.
bool InputField::TypeText(const std::string& text) {
    if (!IsActiveAndEnabled() || !IsInteractable() || m_readOnly) return false;
    if (EventSystem::CurrentSelectedGameObject() != GetGameObject()) Select();
    // Needed even when the field is already selected: an earlier TypeText ends the edit without
    // deselecting.
    ActivateInputField();
    Apply("", true);
    for (char32_t cp : Utf8Text::Decode(text)) {
        // Starts from the current text each time, so a change made by a listener is kept. Typing
        // "12" into an empty field reports "1", then "12".
        std::string next = m_text;
        Utf8Text::Append(cp, next);
        Apply(next, true);
    }
    DeactivateInputField();
    return true;
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
    m_onSelect.Invoke(m_text);
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    // Ends the edit first, so onEndEdit comes before onDeselect.
    DeactivateInputField();
    m_onDeselect.Invoke(m_text);
}

void InputField::OnEnable() {
    // A template writes the text unfiltered; it is filtered here without firing onValueChanged.
    m_text = Filter(m_text);
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling the field in mid-edit still fires onEndEdit.
    DeactivateInputField();
}

}  // namespace engine
