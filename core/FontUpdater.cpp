/*
 * Keeps one font per role in a single shared state and replaces the whole set when the language
 * changes. UpdateLanguageFonts loads the mapping if none is held, picks the language's row, loads
 * a font for each role by the names in that row, then raises the event. Role numbers tie the parts
 * together: they index the font array and select both the default name and the row's name.
 * TryGetCurrentFontForDefaultName runs the other way, from an authored font name to the role's
 * current font.
 */
#include "core/FontUpdater.h"

#include "engine/core/StaticState.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Font.h"

#include <array>
#include <utility>

namespace Zentor::Dino {
namespace {

// The values index FontState::fonts and the table in DefaultName, so they must start at 0 without
// gaps, with kRoleCount last. A new role also needs an entry in DefaultName, RowName and
// kLoadOrder.
enum Role { kMikadoBold, kMikadoMedium, kMikadoRegular, kNunitoBlack, kNunitoBlackItalic, kNunitoBold,
            kNunitoExtraBold, kNunitoExtraBoldItalic, kNunitoRegular, kNunitoSemiBold, kRoleCount };

// The mapping stays null until a load succeeds, so an update after a failed load tries again. Font
// slots may be null at any time.
struct FontState {
    std::array<std::shared_ptr<engine::Font>, kRoleCount> fonts;
    std::shared_ptr<Zentor::Dino::FontMappingData> mapping;
    engine::Event<FontUpdater> onFontsUpdated;
};

// Built on first use, so the static methods do not depend on the order in which global objects are
// initialised.
FontState& State() {
    static engine::StaticState<FontState> state;
    return *state;
}

// The table follows the order of Role, because the role is used directly as its index; swapping
// two entries would make an authored name resolve to another role's font. The index is not range
// checked, so callers pass 0 to kRoleCount - 1.
const std::string& DefaultName(int a_iRole) {
    static const std::array<const std::string*, kRoleCount> names = {
        &FontUpdater::MikadoBold,      &FontUpdater::MikadoMedium,          &FontUpdater::MikadoRegular,
        &FontUpdater::NunitoBlack,     &FontUpdater::NunitoBlackItalic,     &FontUpdater::NunitoBold,
        &FontUpdater::NunitoExtraBold, &FontUpdater::NunitoExtraBoldItalic, &FontUpdater::NunitoRegular,
        &FontUpdater::NunitoSemiBold};
    return *names[a_iRole];
}

// The default branch serves kNunitoSemiBold, and would also catch a role added without a case of
// its own, giving it the semi-bold name. The result refers into the row, so the row must outlive
// it.
const std::string& RowName(const FontMap& a_refRow, int a_iRole) {
    switch (a_iRole) {
        case kMikadoBold: return a_refRow.MikadoBold;
        case kMikadoMedium: return a_refRow.MikadoMedium;
        case kMikadoRegular: return a_refRow.MikadoRegular;
        case kNunitoBlack: return a_refRow.NunitoBlack;
        case kNunitoBlackItalic: return a_refRow.NunitoBlackItalic;
        case kNunitoBold: return a_refRow.NunitoBold;
        case kNunitoExtraBold: return a_refRow.NunitoExtraBold;
        case kNunitoExtraBoldItalic: return a_refRow.NunitoExtraBoldItalic;
        case kNunitoRegular: return a_refRow.NunitoRegular;
        default: return a_refRow.NunitoSemiBold;
    }
}

}  // namespace

std::shared_ptr<engine::Font> FontUpdater::CurrentSelectedLanguageFontMikadoBold() { return State().fonts[kMikadoBold]; }
std::shared_ptr<engine::Font> FontUpdater::CurrentSelectedLanguageFontMikadoMedium() { return State().fonts[kMikadoMedium]; }
std::shared_ptr<engine::Font> FontUpdater::CurrentSelectedLanguageFontMikadoRegular() { return State().fonts[kMikadoRegular]; }
std::shared_ptr<engine::Font> FontUpdater::CurrentSelectedLanguageFontNunitoBlack() { return State().fonts[kNunitoBlack]; }
std::shared_ptr<engine::Font> FontUpdater::CurrentSelectedLanguageFontNunitoBlackItalic() { return State().fonts[kNunitoBlackItalic]; }
std::shared_ptr<engine::Font> FontUpdater::CurrentSelectedLanguageFontNunitoBold() { return State().fonts[kNunitoBold]; }
std::shared_ptr<engine::Font> FontUpdater::CurrentSelectedLanguageFontNunitoExtraBold() { return State().fonts[kNunitoExtraBold]; }
std::shared_ptr<engine::Font> FontUpdater::CurrentSelectedLanguageFontNunitoExtraBoldItalic() { return State().fonts[kNunitoExtraBoldItalic]; }
std::shared_ptr<engine::Font> FontUpdater::CurrentSelectedLanguageFontNunitoRegular() { return State().fonts[kNunitoRegular]; }
std::shared_ptr<engine::Font> FontUpdater::CurrentSelectedLanguageFontNunitoSemiBold() { return State().fonts[kNunitoSemiBold]; }

// Like the other setters, this replaces one slot without raising the event, and the next
// UpdateLanguageFonts overwrites it.
void FontUpdater::SetCurrentSelectedLanguageFontMikadoBold(std::shared_ptr<engine::Font> a_refFont) { State().fonts[kMikadoBold] = std::move(a_refFont); }
void FontUpdater::SetCurrentSelectedLanguageFontMikadoMedium(std::shared_ptr<engine::Font> a_refFont) { State().fonts[kMikadoMedium] = std::move(a_refFont); }
void FontUpdater::SetCurrentSelectedLanguageFontMikadoRegular(std::shared_ptr<engine::Font> a_refFont) { State().fonts[kMikadoRegular] = std::move(a_refFont); }
void FontUpdater::SetCurrentSelectedLanguageFontNunitoBlack(std::shared_ptr<engine::Font> a_refFont) { State().fonts[kNunitoBlack] = std::move(a_refFont); }
void FontUpdater::SetCurrentSelectedLanguageFontNunitoBlackItalic(std::shared_ptr<engine::Font> a_refFont) { State().fonts[kNunitoBlackItalic] = std::move(a_refFont); }
void FontUpdater::SetCurrentSelectedLanguageFontNunitoBold(std::shared_ptr<engine::Font> a_refFont) { State().fonts[kNunitoBold] = std::move(a_refFont); }
void FontUpdater::SetCurrentSelectedLanguageFontNunitoExtraBold(std::shared_ptr<engine::Font> a_refFont) { State().fonts[kNunitoExtraBold] = std::move(a_refFont); }
void FontUpdater::SetCurrentSelectedLanguageFontNunitoExtraBoldItalic(std::shared_ptr<engine::Font> a_refFont) { State().fonts[kNunitoExtraBoldItalic] = std::move(a_refFont); }
void FontUpdater::SetCurrentSelectedLanguageFontNunitoRegular(std::shared_ptr<engine::Font> a_refFont) { State().fonts[kNunitoRegular] = std::move(a_refFont); }
void FontUpdater::SetCurrentSelectedLanguageFontNunitoSemiBold(std::shared_ptr<engine::Font> a_refFont) { State().fonts[kNunitoSemiBold] = std::move(a_refFont); }

std::shared_ptr<Zentor::Dino::FontMappingData> FontUpdater::FontMappingData() { return State().mapping; }

engine::Event<FontUpdater>& FontUpdater::OnFontsUpdated() { return State().onFontsUpdated; }

void FontUpdater::UpdateLanguageFonts(DinoLanguages currLangauge) {
    FontState& state = State();
    // Once held, the mapping is reused for later language changes, so only the fonts are loaded
    // again.
    if (state.mapping == nullptr) {
        state.mapping = engine::Resources::Load<Zentor::Dino::FontMappingData>("DinoFontMappingData");
    }
    // Without a mapping or a matching row this stays as constructed, and its initial member values
    // supply the font names.
    FontMap row;
    if (state.mapping != nullptr) {
        // The first matching row wins; later rows for the same language are ignored.
        for (const FontMap& candidate : state.mapping->AllFontsMap) {
            if (candidate.Langauge == currLangauge) {
                row = candidate;
                break;
            }
        }
    }
    // Loaded in this order; a missing asset, or one that is not a font, leaves the role empty.
    static constexpr std::array<int, kRoleCount> kLoadOrder = {
        kMikadoRegular, kMikadoMedium,      kMikadoBold,     kNunitoBlack,   kNunitoBlackItalic,
        kNunitoBold,    kNunitoExtraBold,   kNunitoExtraBoldItalic, kNunitoRegular, kNunitoSemiBold};
    // Every slot is assigned even when its load yields nothing, so no font of the previous
    // language stays behind.
    for (int role : kLoadOrder) state.fonts[role] = engine::Resources::Load<engine::Font>(RowName(row, role));
    // Raised after the loop so that handlers asking for a font see the complete new set, not a mix
    // of two languages.
    state.onFontsUpdated.Invoke();
}

// True means the name belongs to a role, not that a font is loaded: the output can still be null.
// For example, "Nunito-Bold SDF" matches role 5 and returns fonts[5]. When no name matches, the
// output keeps its earlier value.
bool FontUpdater::TryGetCurrentFontForDefaultName(const std::string& a_strDefaultFontName,
                                                  std::shared_ptr<engine::Font>& a_refFont) {
    for (int role = 0; role < kRoleCount; ++role) {
        if (a_strDefaultFontName == DefaultName(role)) {
            a_refFont = State().fonts[role];
            return true;
        }
    }
    return false;
}

}  // namespace Zentor::Dino
