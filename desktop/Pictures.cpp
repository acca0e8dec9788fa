#include "desktop/Pictures.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Where the installed pictures are, relative to the installed program; the
// build sets it from the install layout (games/ and share/games/zorbland/).
#ifndef ZORB_ASSETS_FROM_PROGRAM
#define ZORB_ASSETS_FROM_PROGRAM "../share/games/zorbland/assets"
#endif

namespace zorb::desktop {

namespace {

constexpr const char* kAssetsVariable = "ZORBLAND_ASSETS";

bool holdsPictures(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / "1x", error);
}

std::string joinPlaces(const std::vector<std::string>& looked) {
    std::string text;
    for (const auto& place : looked) text += (text.empty() ? "" : ", ") + place;
    return text;
}

// Standard error goes nowhere while it stands. libpng prints its own line
// ("libpng error: IDAT: CRC error") about a damaged file before SDL_image
// hears of it; the game says what is wrong in its own words instead.
class QuietStandardError {
public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

// The picture at `path`, or nullptr: `damaged` then tells a file that is
// there but not a readable PNG from one that is not there at all.
SDL_Surface* loadPng(const std::string& path, bool& damaged) {
    damaged = false;
    SDL_Surface* loaded = nullptr;
    {
        QuietStandardError quiet;
        loaded = IMG_Load(path.c_str());
    }
    if (!loaded) {
        std::error_code error;
        damaged = std::filesystem::is_regular_file(path, error);
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

}  // namespace

MissingPicture::MissingPicture(const std::string& name, const std::vector<std::string>& looked)
    : std::runtime_error("cannot find the game's pictures: looked in " + joinPlaces(looked)), name_(name) {}

Pictures::Pictures(std::string directory) : directory_(std::move(directory)) {}

Pictures::~Pictures() {
    for (auto* caches : {cache_, englishCache_}) {
        for (int i = 0; i < 2; ++i) {
            for (auto& [name, picture] : caches[i]) SDL_FreeSurface(picture.surface);
        }
    }
}

PictureSearch Pictures::search() {
    PictureSearch result;
    if (const char* env = std::getenv(kAssetsVariable); env && *env) {
        result.looked.push_back(std::string(env) + " (" + kAssetsVariable + ")");
        if (holdsPictures(env)) result.found = env;
        return result;
    }
    std::vector<std::filesystem::path> places;
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        places.push_back("assets");
    } else {
        places.push_back(exe.parent_path() / "assets");
        places.push_back((exe.parent_path() / ZORB_ASSETS_FROM_PROGRAM).lexically_normal());
    }
    for (const auto& place : places) {
        std::string text = place.string();
        if (text.size() > 1 && text.back() == '/') text.pop_back();
        result.looked.push_back(text);
        if (result.found.empty() && holdsPictures(place)) result.found = text;
    }
    return result;
}

std::string Pictures::defaultDirectory() {
    PictureSearch where = search();
    if (!where.found.empty()) return where.found;
    // The first place looked in, without the note on where it came from.
    if (const char* env = std::getenv(kAssetsVariable); env && *env) return env;
    return where.looked.front();
}

const Pictures::Picture& Pictures::get(const std::string& name, bool hi) {
    if (english_) {
        // A picture with words has an English drawing of the same size in
        // en/; every other one is the same in both languages.
        auto& cache = englishCache_[hi ? 1 : 0];
        if (auto it = cache.find(name); it != cache.end()) return it->second;
        std::error_code error;
        if (std::filesystem::exists(directory_ + "/en/1x/" + name + ".png", error)) {
            return cache.emplace(name, load(name, directory_ + "/en", hi)).first->second;
        }
    }
    auto& cache = cache_[hi ? 1 : 0];
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    return cache.emplace(name, load(name, directory_, hi)).first->second;
}

Pictures::Picture Pictures::load(const std::string& name, const std::string& directory, bool hi) {

    const std::string one = directory + "/1x/" + name + ".png";
    const std::string two = directory + "/2x/" + name + ".png";
    Picture picture;
    bool damaged = false;
    if (hi) {
        picture.surface = loadPng(two, damaged);
        if (picture.surface) {
            picture.natural = {picture.surface->w / 2, picture.surface->h / 2};
        }
        if (damaged) throw DamagedPicture(name, two);
    }
    if (!picture.surface) {
        picture.surface = loadPng(one, damaged);
        if (damaged) throw DamagedPicture(name, one);
        if (!picture.surface) {
            // Not one picture missing but all of them, from wherever the
            // game looked: say where it looked rather than name one file.
            if (!holdsPictures(directory_)) {
                const PictureSearch where = search();
                if (where.found.empty() && directory_ == defaultDirectory()) {
                    throw MissingPicture(name, where.looked);
                }
            }
            throw MissingPicture(name, hi ? two : one);
        }
        picture.natural = {picture.surface->w, picture.surface->h};
    }
    return picture;
}

namespace {

// A source pixel as premultiplied channels a, r, g, b in 0..255.
struct Premultiplied {
    float a = 0, r = 0, g = 0, b = 0;
    void add(Uint32 p, float weight) {
        const float alpha = static_cast<float>(p >> 24) * weight;
        a += alpha;
        r += static_cast<float>((p >> 16) & 0xFF) * alpha;
        g += static_cast<float>((p >> 8) & 0xFF) * alpha;
        b += static_cast<float>(p & 0xFF) * alpha;
    }
    Uint32 pixel(float totalWeight) const {
        if (a <= 0 || totalWeight <= 0) return 0;
        auto channel = [](float v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); };
        return channel(a / totalWeight) << 24 | channel(r / a) << 16 | channel(g / a) << 8 | channel(b / a);
    }
};

// The overlap of [a0, a1) and [b0, b1).
float overlap(float a0, float a1, float b0, float b1) { return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0)); }

}  // namespace

SDL_Surface* resampled(SDL_Surface* source, int w, int h) {
    if (!source || w <= 0 || h <= 0 || source->format->format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const int sw = source->w, sh = source->h;
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, sw - 1);
        y = std::clamp(y, 0, sh - 1);
        return static_cast<const Uint32*>(source->pixels)[y * (source->pitch / 4) + x];
    };
    const float fx = static_cast<float>(sw) / static_cast<float>(w);
    const float fy = static_cast<float>(sh) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            Premultiplied sum;
            float total = 0;
            if (fx >= 1 && fy >= 1) {
                // Shrinking: the source area under the target pixel.
                const float x0 = x * fx, x1 = (x + 1) * fx, y0 = y * fy, y1 = (y + 1) * fy;
                for (int sy = static_cast<int>(y0); sy < std::min(sh, static_cast<int>(std::ceil(y1))); ++sy) {
                    const float wy = overlap(y0, y1, static_cast<float>(sy), static_cast<float>(sy + 1));
                    for (int sx = static_cast<int>(x0); sx < std::min(sw, static_cast<int>(std::ceil(x1))); ++sx) {
                        const float weight = wy * overlap(x0, x1, static_cast<float>(sx), static_cast<float>(sx + 1));
                        sum.add(at(sx, sy), weight);
                        total += weight;
                    }
                }
            } else {
                // Growing: between the four nearest pixel centres, held at the edges.
                const float cx = std::clamp((x + 0.5f) * fx - 0.5f, 0.0f, static_cast<float>(sw - 1));
                const float cy = std::clamp((y + 0.5f) * fy - 0.5f, 0.0f, static_cast<float>(sh - 1));
                const int ix = static_cast<int>(cx), iy = static_cast<int>(cy);
                const float tx = cx - static_cast<float>(ix), ty = cy - static_cast<float>(iy);
                sum.add(at(ix, iy), (1 - tx) * (1 - ty));
                sum.add(at(ix + 1, iy), tx * (1 - ty));
                sum.add(at(ix, iy + 1), (1 - tx) * ty);
                sum.add(at(ix + 1, iy + 1), tx * ty);
                total = 1;
            }
            row[x] = sum.pixel(total);
        }
    }
    return out;
}

}  // namespace zorb::desktop
