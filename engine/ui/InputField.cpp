#include "engine/ui/InputField.h"

#include "engine/scene/FieldCodec.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <vector>

namespace engine {
namespace {

// Decodes UTF-8, dropping malformed sequences so the field never holds broken text.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > s.size()) {
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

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

bool InputField::Accepts(const std::string& before, char32_t c) const {
    if (c == 0) return false;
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
        return m_contentType == ContentType::IntegerNumber && c == '-' && before.empty();
    case ContentType::DecimalNumber:
        if (IsDigit(c)) return true;
        if (c == '-') return before.empty();
        return c == '.' && before.find('.') == std::string::npos;
    case ContentType::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
        if (c == ' ') return !before.empty() && before.back() != ' ';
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
    for (char32_t cp : Decode(text)) {
        if (m_characterLimit > 0 && count >= m_characterLimit) break;
        if (!Accepts(out, cp)) continue;
        Encode(cp, out);
        ++count;
    }
    return out;
}

void InputField::Apply(const std::string& text, bool notify) {
    std::string filtered = Filter(text);
    if (filtered == m_text) return;
    m_text = std::move(filtered);
    UpdateLabel();
    if (notify) m_onValueChanged.Invoke(m_text);
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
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
            label->SetText(std::string(Decode(m_text).size(), '*'));
        } else {
            label->SetText(m_text);
        }
    }
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_focused = true;
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    m_focused = false;
    m_onEndEdit.Invoke(m_text);
}

bool InputField::TypeText(const std::string& text) {
    if (!IsActiveAndEnabled() || !IsInteractable() || m_readOnly) return false;
    if (EventSystem::CurrentSelectedGameObject() != GetGameObject()) Select();
    ActivateInputField();
    Apply("", true);
    for (char32_t cp : Decode(text)) {
        std::string next = m_text;
        Encode(cp, next);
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
    DeactivateInputField();
    m_onDeselect.Invoke(m_text);
}

void InputField::OnEnable() {
    m_text = Filter(m_text);
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace engine
