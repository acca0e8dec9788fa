/*
 * Finds font files through fontconfig and keeps them open through SDL_ttf at the sizes asked for.
 * findFace tries MS PGothic, then IPAPGothic, then whatever face fontconfig ranks first for
 * Japanese sans-serif, and throws NoFace when all three fail. findLatinFace tries Liberation Sans,
 * then DejaVu Sans, with no language check. Fonts takes the chosen FaceFile and opens one TTF_Font
 * per pixel size and bold flag. It holds SDL_ttf started from construction to destruction, and
 * every cached font is closed before TTF_Quit.
 */
#include "desktop/Face.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <stdexcept>

namespace zorb::desktop {

namespace {

std::string text(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    // A property that is absent, or present with no string, gives an empty string, so callers test
    // emptiness rather than a status.
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

bool coversJapanese(FcPattern* font) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch) return false;
    // Only an exact "ja" entry counts; a face that lists Japanese for a different territory gives
    // FcLangDifferentTerritory and is refused.
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

FaceFile toFace(FcPattern* font) {
    FaceFile face;
    face.path = text(font, FC_FILE);
    face.family = text(font, FC_FAMILY);
    int index = 0;
    // With no FC_INDEX property the face stays at index 0, the first face of the file.
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    return face;
}

// A face whose family names include `family` exactly (fontconfig ignores
// case and blanks), regular style preferred. No substitution: a fallback
// face posing under the name must not count.
bool findFamily(const char* family, FaceFile& out, bool japanese = true) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // FC_LANG and FC_WEIGHT must be fetched here, or coversJapanese and the weight test below
    // would see nothing on the listed patterns.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_WEIGHT, FC_LANG, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    bool found = false;
    // Holds the smallest distance from regular weight seen so far. Regular (80) beats bold (200),
    // whose distance is 120, and among equally close faces the first one listed is kept.
    int bestWeight = 1 << 30;
    if (fonts) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcPattern* font = fonts->fonts[i];
            if (japanese && !coversJapanese(font)) continue;
            int weight = FC_WEIGHT_REGULAR;
            // A face that states no weight is taken as regular, distance 0.
            FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
            const int distance = std::abs(weight - FC_WEIGHT_REGULAR);
            if (!found || distance < bestWeight) {
                out = toFace(font);
                bestWeight = distance;
                found = true;
            }
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    // A match whose file path is empty is reported as a failure, although `out` has already been
    // overwritten.
    return found && !out.path.empty();
}

// Any face for Japanese, sans-serif preferred, as fontconfig would choose it.
bool findJapanese(FaceFile& out) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
    // Configuration substitution must come before default substitution, and both before sorting,
    // for the ranking to match fontconfig's own choice.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    bool found = false;
    if (fonts) {
        for (int i = 0; i < fonts->nfont && !found; ++i) {
            FcPattern* font = fonts->fonts[i];
            FcBool outline = FcFalse;
            FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
            // Bitmap faces and faces without exact Japanese coverage are skipped; the loop ends at
            // the first remaining face with a non-empty path.
            if (!outline || !coversJapanese(font)) continue;
            out = toFace(font);
            found = !out.path.empty();
        }
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

FaceFile findFace() {
    // Every search below depends on fontconfig being initialised, so a failure here is told as no
    // face at all.
    if (!FcInit()) throw NoFace();
    FaceFile face;
    // Short-circuit order sets the preference, and each later search overwrites whatever an
    // earlier failed one left in `face`.
    if (findFamily("MS PGothic", face) || findFamily("IPAPGothic", face) || findJapanese(face)) {
        return face;
    }
    throw NoFace();
}

std::optional<FaceFile> findLatinFace() {
    // Unlike findFace this never throws: without a Latin face the caller falls back to the
    // Japanese one.
    if (!FcInit()) return std::nullopt;
    FaceFile face;
    if (findFamily("Liberation Sans", face, false) || findFamily("DejaVu Sans", face, false)) return face;
    return std::nullopt;
}

Fonts::Fonts(FaceFile face) : face_(std::move(face)) {
    // A failed start throws, so the destructor's TTF_Quit only runs after a successful TTF_Init.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // The fonts must be closed while SDL_ttf is still running.
    clear();
    TTF_Quit();
}

void Fonts::clear() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    open_.clear();
}

TTF_Font* Fonts::get(int pixels, bool bold) {
    // Sizes below one are raised to one, so 0 and -3 both open the 1-pixel font.
    if (pixels < 1) pixels = 1;
    const auto key = std::make_pair(pixels, bold);
    // Bold is a style set on the TTF_Font object itself, so the regular and bold variants of one
    // size are cached under separate keys.
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face_.path.c_str(), pixels, face_.index);
    if (!font) {
        throw std::runtime_error("cannot open the font " + face_.path + ": " + TTF_GetError());
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // The map owns the font; the returned pointer stays valid until clear() or destruction.
    open_.emplace(key, font);
    return font;
}

}  // namespace zorb::desktop
