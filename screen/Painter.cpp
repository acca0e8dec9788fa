#include "screen/Painter.h"

#include <algorithm>
#include <cmath>

#include "runtime/Controls.h"
#include "screen/TextLayout.h"

namespace zorb::screen {

namespace {

// Set text kept until a change of scale or until there is more than this.
constexpr std::size_t kMaxBlocks = 600;
// A Japanese caption is never set narrower than a quarter of its natural
// width; an English one than 85% of it (English reads badly any narrower:
// its translation is made to fit instead).
constexpr int kMostCondensedJapanese = 25;
constexpr int kMostCondensedEnglish = 85;

// What is left of `box` beside `cover`: the largest of the four strips
// left of, right of, above and below it (all of `box` when they do not meet).
Box uncovered(const Box& box, const Box& cover) {
    if (!box.intersects(cover)) return box;
    const float right = box.x + box.w, bottom = box.y + box.h;
    const float coverRight = cover.x + cover.w, coverBottom = cover.y + cover.h;
    const Box strips[] = {
        {box.x, box.y, cover.x - box.x, box.h},
        {coverRight, box.y, right - coverRight, box.h},
        {box.x, box.y, box.w, cover.y - box.y},
        {box.x, coverBottom, box.w, bottom - coverBottom},
    };
    Box best{box.x, box.y, 0, 0};
    for (const Box& strip : strips) {
        if (strip.w > 0 && strip.h > 0 && strip.w * strip.h > best.w * best.h) best = strip;
    }
    return best;
}

std::string faceKey(const FaceSize& f) {
    return std::to_string(f.pixels) + (f.bold ? "b" : "r") + std::to_string(f.width72) + "x" +
           std::to_string(f.height72) + (f.latin ? "L" : "");
}

}  // namespace

View View::fit(int outputWidth, int outputHeight) {
    return fitBox(outputWidth, outputHeight, {0, 0, kScreenWidth, kScreenHeight});
}

View View::fitBox(int outputWidth, int outputHeight, const Box& box) {
    View v;
    v.width = outputWidth;
    v.height = outputHeight;
    v.scale = std::max(0.1f, std::min(static_cast<float>(outputWidth) / std::max(1.0f, box.w),
                                      static_cast<float>(outputHeight) / std::max(1.0f, box.h)));
    v.offsetX = static_cast<int>(std::lround((outputWidth - box.w * v.scale) / 2 - box.x * v.scale));
    v.offsetY = static_cast<int>(std::lround((outputHeight - box.h * v.scale) / 2 - box.y * v.scale));
    return v;
}

Painter::Painter(Canvas& canvas, TextFace& face) : canvas_(canvas), face_(face) {
    view_ = View::fit(kScreenWidth, kScreenHeight);
}

void Painter::setView(const View& view) {
    const bool rescaled = view.scale != view_.scale;
    view_ = view;
    if (rescaled) {
        blocks_.clear();
        boxShapes_.clear();
        boxLines_.clear();
        canvas_.rescaled();
    }
}

void Painter::setLanguage(Language language, const Catalogue* english) {
    if (language == language_ && english == english_) return;
    language_ = language;
    english_ = english;
    blocks_.clear();
    boxShapes_.clear();
    boxLines_.clear();
    canvas_.setLanguage(language);
}

// No text the screen is given, from a scene, a save or a script, is laid
// out past this many bytes: laying out costs time and memory with the
// length, and no box of the game holds a tenth of it (its longest text is
// under 200 bytes). A longer one is cut, at a character's edge.
constexpr std::size_t kMostDrawnBytes = 2048;

std::string Painter::shown(const std::string& text) const {
    std::string_view words = text;
    if (language_ == Language::English && english_) words = english_->translate(text);
    if (words.size() <= kMostDrawnBytes) return std::string(words);
    std::size_t cut = kMostDrawnBytes;
    while (cut > 0 && (static_cast<unsigned char>(words[cut]) & 0xC0) == 0x80) --cut;
    return std::string(words.substr(0, cut));
}

FaceSize Painter::faceFor(const std::string& text, int pixels, bool bold) const {
    return FaceSize::natural(pixels, bold, language_ == Language::English && !needsJapaneseFace(text));
}

int Painter::boxWrapPixels() const { return static_cast<int>(std::lround(kBoxTextMaxWidth * view_.scale)); }

int Painter::pixelsFor(double points) const {
    return std::max(1, static_cast<int>(std::lround(points * kPixelsPerPoint * view_.scale)));
}

PictureSize Painter::pictureSize() {
    return [this](const std::string& name) { return canvas_.pictureSize(name, hiPictures()); };
}

// --- primitives -------------------------------------------------------------

// Every box becomes device pixels here. A position is whatever number a
// scene (or a script) put in a control, so a box far off the screen is held
// a long way off instead, where the sums below and the backends' own
// clipping stay well inside an int.
Pixels Painter::device(const Box& b) const {
    constexpr float kFar = 1 << 24;  // device pixels: no screen comes near
    const float s = view_.scale;
    auto pixel = [](float v) {
        if (!(v > -kFar)) v = -kFar;  // NaN too
        if (!(v < kFar)) v = kFar;
        return static_cast<int>(std::lround(v));
    };
    const float x = originX_ + b.x, y = originY_ + b.y;
    const int x0 = view_.offsetX + pixel(x * s);
    const int y0 = view_.offsetY + pixel(y * s);
    const int x1 = view_.offsetX + pixel((x + b.w) * s);
    const int y1 = view_.offsetY + pixel((y + b.h) * s);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Painter::setClip(const std::optional<Pixels>& rect) {
    clip_ = rect;
    canvas_.clip(rect ? &*rect : nullptr);
}

Painter::Clip::Clip(Painter& painter, const Pixels& rect) : painter_(painter), saved_(painter.clip_) {
    painter_.setClip(saved_ ? intersect(rect, *saved_) : rect);
}

Painter::Clip::~Clip() { painter_.setClip(saved_); }

Painter::Origin::Origin(Painter& painter, float x, float y)
    : painter_(painter), savedX_(painter.originX_), savedY_(painter.originY_) {
    painter_.originX_ = x;
    painter_.originY_ = y;
}

Painter::Origin::~Origin() {
    painter_.originX_ = savedX_;
    painter_.originY_ = savedY_;
}

void Painter::fillDevice(const Pixels& rect, Color color) {
    if (rect.empty()) return;
    canvas_.fill(rect, color);
}

void Painter::fill(const Box& box, Color color) { fillDevice(device(box), color); }

// Two-pixel 3D edges: the outer and inner ring, top-left and bottom-right.
void Painter::bevel(const Box& box, Color tlOuter, Color tlInner, Color brOuter, Color brInner) {
    const Pixels r = device(box);
    const int t = std::max(1, static_cast<int>(std::lround(view_.scale)));
    auto ring = [&](int inset, Color tl, Color br) {
        const int x = r.x + inset * t, y = r.y + inset * t;
        const int w = r.w - 2 * inset * t, h = r.h - 2 * inset * t;
        if (w <= 0 || h <= 0) return;
        fillDevice({x, y, w, t}, tl);
        fillDevice({x, y, t, h}, tl);
        fillDevice({x, y + h - t, w, t}, br);
        fillDevice({x + w - t, y, t, h}, br);
    };
    ring(0, tlOuter, brOuter);
    ring(1, tlInner, brInner);
}

// --- text -------------------------------------------------------------------

const Painter::Block& Painter::keepBlock(std::string key, Block block) {
    if (blocks_.size() >= kMaxBlocks) blocks_.clear();
    return blocks_.insert_or_assign(std::move(key), std::move(block)).first->second;
}

Painter::Block Painter::setBlock(std::vector<std::string> lines, const FaceSize& face, Align align) {
    Block block;
    for (const std::string& line : lines) {
        if (!line.empty()) block.width = std::max(block.width, face_.width(line, face));
    }
    block.height = face_.lineSkip(face) * static_cast<int>(lines.size());
    block.setting = {std::move(lines), face, align};
    return block;
}

const Painter::Block& Painter::textBlock(const std::string& text, const TextStyle& style, int wrapWidth,
                                         Align align) {
    const FaceSize face = faceFor(text, pixelsFor(style.points), style.bold);
    std::string key = text;
    key += '\x1f';
    key += faceKey(face) + "/" + std::to_string(wrapWidth) + (align == Align::Centre ? "c" : "l");
    if (auto it = blocks_.find(key); it != blocks_.end()) return it->second;
    std::vector<std::string> lines;
    if (wrapWidth > 0) {
        lines = wrapText(text, wrapWidth, [&](const std::string& s) { return face_.width(s, face); });
    } else {
        lines.push_back(text);
    }
    return keepBlock(std::move(key), setBlock(std::move(lines), face, align));
}

void Painter::drawText(const std::string& text, const Box& box, const TextStyle& style, bool wrap,
                       Align align, bool middle, float nudge, int wrapPixels) {
    if (text.empty()) return;
    const Pixels area = device(box);
    if (area.empty()) return;
    const Block& block = textBlock(text, style, wrap ? (wrapPixels > 0 ? wrapPixels : area.w) : 0, align);
    if (block.width <= 0 || block.height <= 0) return;
    const int shift = static_cast<int>(std::lround(nudge * view_.scale));
    int x = area.x + shift, y = area.y + shift;
    if (align == Align::Centre) x = area.x + (area.w - block.width) / 2 + shift;
    if (middle) y = area.y + (area.h - block.height) / 2 + shift;
    Clip inside(*this, area);
    canvas_.text(block.setting, x, y, style.color);
}

// --- labels -------------------------------------------------------------------

bool Painter::holdsOneLine(const LabelStyle& style, const Box& box) {
    // Judged at the size the scene was laid out at, so that a label is set
    // the same way at every scale.
    const int pixels = std::max(1, static_cast<int>(std::lround(style.size * kPixelsPerPoint)));
    return box.h < 2 * face_.lineSkip(FaceSize::natural(pixels, style.bold));
}

// The face the game runs on may be wider than the one the scenes were laid
// out with. A caption that does not fit its box as this face sets it is set
// in the same face condensed horizontally, as narrow as it must be and no
// narrower, the way a narrower face would set it: a one-line label keeps its
// text on its line, a label of several lines keeps every word whole and all
// its lines inside the box.
Painter::LabelText Painter::setLabel(const std::string& caption, const LabelStyle& style, int width,
                                     int height, bool oneLine, int& faceWidth) {
    const int pixels = pixelsFor(style.size);
    const int natural = 72 * pixels;
    const FaceSize naturalFace = faceFor(caption, pixels, style.bold);
    const int maxLines = std::max(1, height / face_.lineSkip(naturalFace));
    LabelText set;
    set.oneLine = oneLine;
    auto fits = [&](int candidate) {
        faceWidth = candidate;
        FaceSize face = naturalFace;
        face.width72 = candidate;
        const auto measure = [&](const std::string& s) { return face_.width(s, face); };
        set.condense = static_cast<float>(candidate) / static_cast<float>(natural);
        if (oneLine) {
            set.lines = {caption};
            return measure(caption) <= width;
        }
        WrappedText wrapped = wrapLines(caption, width, measure);
        set.lines = std::move(wrapped.lines);
        return !wrapped.overflowed && static_cast<int>(set.lines.size()) <= maxLines;
    };
    if (fits(natural)) return set;
    // Text set narrower never takes more room: search for the widest face that fits.
    const int most = language_ == Language::English ? kMostCondensedEnglish : kMostCondensedJapanese;
    int lo = natural * most / 100;
    if (!fits(lo)) return set;  // nothing readable fits: the narrowest, past the edge
    int hi = natural;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    fits(lo);
    return set;
}

const Painter::Block& Painter::labelBlock(const Label& label, const Pixels& area, bool oneLine) {
    const LabelStyle& st = label.style();
    const int pixels = pixelsFor(st.size);
    const std::string caption = shown(label.caption());
    std::string key = "\x1elabel\x1f" + caption;
    key += '\x1f';
    key += std::to_string(pixels) + (st.bold ? "b" : "r") + "/" + std::to_string(area.w) + "x" +
           std::to_string(area.h) + (oneLine ? "1" : "n");
    if (auto it = blocks_.find(key); it != blocks_.end()) return it->second;
    int faceWidth = 0;
    LabelText set = setLabel(caption, st, area.w, area.h, oneLine, faceWidth);
    FaceSize face = faceFor(caption, pixels, st.bold);
    const int natural = face.height72;
    face.width72 = faceWidth;
    Pixels ink = face_.ink({set.lines, face, Align::Left});
    // A box lower than the face's ink (a one-line box laid out for a face
    // whose letters stand lower) gets the letters as much lower as it takes.
    while (ink.h > area.h && face.height72 > natural / 2) {
        face.height72 = std::min(face.height72 - 1, face.height72 * area.h / ink.h);
        ink = face_.ink({set.lines, face, Align::Left});
    }
    Block block = setBlock(set.lines, face, Align::Left);
    block.ink = ink;
    block.label = std::move(set);
    return keepBlock(std::move(key), std::move(block));
}

// The part of a label's box its text may use: what its window shows of it
// and the controls drawn after it leave uncovered. Where the scene lays a
// later label (a value beside its caption, say) over the end of this one,
// the caption is set before it instead of running on under it. In the
// client area's own coordinates.
Box Painter::textArea(const std::vector<const Control*>& order, std::size_t index, const Box& client) {
    const Box box = controlBox(*order[index], pictureSize());
    const float left = std::max(box.x, 0.0f), top = std::max(box.y, 0.0f);
    const float right = std::min(box.x + box.w, client.w);
    const float bottom = std::min(box.y + box.h, client.h);
    Box area{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    for (std::size_t i = index + 1; i < order.size() && area.w > 0 && area.h > 0; ++i) {
        const Control& c = *order[i];
        const ControlKind kind = c.kind();
        if (!c.visible() || (kind != ControlKind::Label && kind != ControlKind::CommandButton &&
                             kind != ControlKind::TextBox)) {
            continue;
        }
        area = uncovered(area, controlBox(c, pictureSize()));
    }
    return area;
}

Painter::LabelText Painter::labelText(const Label& label, const Box& client) {
    const std::vector<const Control*> order = paintOrder(label.scene());
    const auto at = std::find(order.begin(), order.end(), &label);
    if (at == order.end()) return {};
    const Origin inClient(*this, client.x, client.y);
    const Box box = controlBox(label, pictureSize());
    const Pixels area = device(textArea(order, static_cast<std::size_t>(at - order.begin()), client));
    if (label.caption().empty() || area.empty()) return {};
    const Block& block = labelBlock(label, area, holdsOneLine(label.style(), box));
    LabelText set = block.label;
    const Pixels to = placeLabelText(block, area);
    if (block.ink.w > 0) set.ink = {to.x + block.ink.x, to.y + block.ink.y, block.ink.w, block.ink.h};
    return set;
}

Pixels Painter::placeLabelText(const Block& block, const Pixels& area) const {
    Pixels to{area.x, area.y, block.width, block.height};
    // A line taller than its box is lifted as far as it takes to keep its
    // ink inside, never above the box's top.
    const int inkBottom = block.ink.y + block.ink.h;
    if (block.ink.h > 0 && inkBottom > area.h) to.y -= std::min(block.ink.y, inkBottom - area.h);
    return to;
}

void Painter::paintLabelText(const Label& label, const Box& textArea) {
    const Pixels area = device(textArea);
    if (label.caption().empty() || area.empty()) return;
    const Block& block = labelBlock(label, area, holdsOneLine(label.style(), controlBox(label, pictureSize())));
    if (block.width <= 0 || block.height <= 0) return;
    const Pixels to = placeLabelText(block, area);
    canvas_.text(block.setting, to.x, to.y, label.style().fore);
}

// --- pictures ---------------------------------------------------------------

void Painter::paintPicture(const std::string& name, float x, float y) {
    const Size natural = canvas_.pictureSize(name, hiPictures());
    canvas_.picture(name, hiPictures(),
                    device({x, y, static_cast<float>(natural.width), static_cast<float>(natural.height)}));
}

// --- the screen -------------------------------------------------------------

void Painter::paint(const Runtime& runtime, const Layout& layout, const Interaction& interaction) {
    clip_.reset();
    originX_ = originY_ = 0;
    canvas_.begin(palette::Letterbox);
    const Box screen{0, 0, kScreenWidth, kScreenHeight};
    fill(screen, palette::Desktop);
    const Clip onScreen(*this, device(screen));

    const std::vector<Scene*> windows = layout.windows(runtime);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        paintWindow(**it, layout, *it == windows.front() && !runtime.messageBoxOpen(), interaction);
    }
    if (runtime.messageBoxOpen()) paintMessageBox(runtime.messageBoxText(), interaction);
    if (!interaction.hint.empty()) paintNote(interaction.hint, true);
    if (!interaction.note.empty()) paintNote(interaction.note);
}

void Painter::paintFrame(const Box& frame, const std::string& caption, const std::string& icon,
                         bool active, bool minMax) {
    fill(frame, palette::Face);
    bevel(frame, palette::Face, palette::Light, palette::DarkShadow, palette::Shadow);

    const Box title{frame.x + kBorder, frame.y + kBorder, frame.w - 2 * kBorder,
                    static_cast<float>(kTitleHeight)};
    canvas_.gradient(device(title), active ? palette::ActiveTitleLeft : palette::InactiveTitleLeft,
                     active ? palette::ActiveTitleRight : palette::InactiveTitleRight);

    float textLeft = title.x + 3;
    if (!icon.empty()) {
        canvas_.picture(icon, hiPictures(), device({title.x + 2, title.y + 1.5f, 16, 16}));
        textLeft += 18;
    }
    float textRight = title.x + title.w - 2;
    if (minMax) {
        // Minimise and maximise: drawn as the design gives them; a scene
        // window cannot be minimised or maximised on this desktop.
        for (int i = 0; i < 2; ++i) {
            const Box b{title.x + title.w - 2 - 16 * (2 - i), title.y + 2, 16, 14};
            fill(b, palette::Face);
            bevel(b, palette::Light, palette::Face, palette::DarkShadow, palette::Shadow);
            if (i == 0) {
                fill({b.x + 4, b.y + 9, 6, 2}, palette::FieldText);
            } else {
                fill({b.x + 3, b.y + 2, 9, 2}, palette::FieldText);
                fill({b.x + 3, b.y + 2, 1, 9}, palette::FieldText);
                fill({b.x + 11, b.y + 2, 1, 9}, palette::FieldText);
                fill({b.x + 3, b.y + 10, 9, 1}, palette::FieldText);
            }
        }
        textRight -= 34;
    }
    drawText(shown(caption), {textLeft, title.y, std::max(0.0f, textRight - textLeft), title.h},
             {kSystemPoints, true, active ? palette::TitleText : palette::InactiveTitleText}, false,
             Align::Left, true);
}

void Painter::paintWindow(const Scene& scene, const Layout& layout, bool active,
                          const Interaction& interaction) {
    paintFrame(layout.frame(scene), scene.style().caption, scene.style().icon, active, scene.style().minMax);
    const Box client = layout.client(scene);
    fill(client, scene.style().background);
    const Clip inClientArea(*this, device(client));
    const Origin fromClient(*this, client.x, client.y);
    // Every label's background before any label's text, so that no label
    // covers a neighbour's text that runs up to (or, condensed to the last
    // pixel, onto) its edge.
    const std::vector<const Control*> order = paintOrder(scene);
    std::vector<std::size_t> labels;
    auto paintLabelTexts = [&] {
        for (std::size_t i : labels) {
            paintLabelText(static_cast<const Label&>(*order[i]), textArea(order, i, client));
        }
        labels.clear();
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Control* c = order[i];
        if (c->kind() == ControlKind::Label && c->visible()) {
            const auto& label = static_cast<const Label&>(*c);
            fill(controlBox(label, pictureSize()), label.style().back);
            labels.push_back(i);
            continue;
        }
        paintLabelTexts();
        paintControl(*c, interaction);
    }
    paintLabelTexts();
    paintFocusMark(scene, interaction);
}

void Painter::paintControl(const Control& control, const Interaction& interaction) {
    if (!control.visible()) return;
    const Box box = controlBox(control, pictureSize());
    switch (control.kind()) {
        case ControlKind::Image: {
            const auto& image = static_cast<const Image&>(control);
            if (!image.picture().empty()) paintPicture(image.picture(), box.x, box.y);
            break;
        }
        case ControlKind::Label: {
            const auto& label = static_cast<const Label&>(control);
            fill(box, label.style().back);
            paintLabelText(label, box);
            break;
        }
        case ControlKind::CommandButton:
            paintButton(static_cast<const CommandButton&>(control), box, interaction.pressed == &control);
            if (interaction.focused == &control) paintFocus(box);
            break;
        case ControlKind::TextBox: {
            const auto& field = static_cast<const TextBox&>(control);
            fill(box, palette::FieldBack);
            bevel(box, palette::Shadow, palette::DarkShadow, palette::Light, palette::Face);
            drawText(shown(field.text()), {box.x + 3, box.y + 2, box.w - 5, box.h - 4},
                     {kSystemPoints, false, palette::FieldText}, false, Align::Left, true);
            break;
        }
        case ControlKind::Line: paintLine(static_cast<const Line&>(control)); break;
        case ControlKind::Timer: break;
    }
}

void Painter::paintButton(const CommandButton& button, const Box& box, bool pressed) {
    const ButtonStyle& st = button.style();
    fill(box, st.back);
    if (pressed) {
        bevel(box, palette::DarkShadow, palette::Shadow, palette::Light, palette::Face);
    } else {
        bevel(box, palette::Light, st.back, palette::DarkShadow, palette::Shadow);
    }
    const float nudge = pressed ? 1.0f : 0.0f;
    const Box inside{box.x + 2, box.y + 2, box.w - 4, box.h - 4};
    if (!st.picture.empty()) {
        const Size natural = pictureSize()(st.picture);
        const float px = inside.x + (inside.w - natural.width) / 2 + nudge;
        const float py = button.caption().empty() ? inside.y + (inside.h - natural.height) / 2 + nudge
                                                  : inside.y + 1 + nudge;
        // The picture and its caption stay inside the button.
        const Clip inButton(*this, device(inside));
        paintPicture(st.picture, px, py);
        if (!button.caption().empty()) {
            const TextStyle ts{st.size, st.bold, palette::FieldText};
            const float lineHeight = static_cast<float>(pixelsFor(st.size)) / view_.scale + 2;
            drawText(shown(button.caption()), {inside.x, inside.y + inside.h - lineHeight, inside.w, lineHeight},
                     ts, false, Align::Centre, true, nudge);
        }
        return;
    }
    drawText(shown(button.caption()), inside, {st.size, st.bold, palette::FieldText}, true, Align::Centre,
             true, nudge);
}

// The keyboard focus: the classic dotted rectangle just inside the frame,
// one device pixel on, one off, at every scale.
void Painter::paintFocus(const Box& box) {
    const float inset = 4;
    if (box.w <= 2 * inset + 2 || box.h <= 2 * inset + 2) return;
    canvas_.dots(device({box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset}),
                 palette::FieldText);
}

// The focus on a picture or a label that reacts to a click: the same
// dotted rectangle round the whole control, drawn over everything in its
// window, light and dark by turns so that it shows on any picture.
void Painter::paintFocusMark(const Scene& scene, const Interaction& interaction) {
    const Control* c = interaction.focused;
    if (!c || &c->scene() != &scene || !c->visible()) return;
    if (c->kind() != ControlKind::Image && c->kind() != ControlKind::Label) return;
    const Pixels at = device(controlBox(*c, pictureSize()));
    if (at.w < 3 || at.h < 3) return;
    canvas_.frame(at, palette::Light);
    canvas_.dots(at, palette::FieldText);
}

// A note of the window ("screenshot saved: …") at the foot of the desktop
// (a standing hint at its top), outside every scene's frame as far as the
// desktop allows, and always where the output shows it.
void Painter::paintNote(const std::string& said, bool top) {
    const std::string text = shown(said);
    const TextStyle style{kSystemPoints, false, palette::TitleText};
    const Block& block = textBlock(text, style, 0, Align::Left);
    const Box area = noteArea();
    const float w = std::min<float>(area.w - 16, static_cast<float>(block.width) / view_.scale + 16);
    const float h = static_cast<float>(block.height) / view_.scale + 8;
    const Box note{top ? area.x + (area.w - w) / 2 : area.x + area.w - 8 - w,
                   top ? area.y + 8 : area.y + area.h - 8 - h, w, h};
    fill(note, palette::Letterbox);
    drawText(text, {note.x + 8, note.y + 4, note.w - 16, note.h - 8}, style, false, Align::Left, true);
}

// The desktop, or the part of it the output shows when that is less (a
// small screen showing the front window).
Box Painter::noteArea() const {
    const Box shown = view_.shown();
    const float x0 = std::max(0.0f, shown.x), y0 = std::max(0.0f, shown.y);
    const float x1 = std::min<float>(kScreenWidth, shown.x + shown.w);
    const float y1 = std::min<float>(kScreenHeight, shown.y + shown.h);
    if (x1 - x0 < 32 || y1 - y0 < 16) return {0, 0, kScreenWidth, kScreenHeight};
    return {x0, y0, x1 - x0, y1 - y0};
}

void Painter::paintLine(const Line& line) {
    const float s = view_.scale;
    const int t = std::max(1, static_cast<int>(std::lround(s)));
    const Point a = line.from(), b = line.to();
    const float ax = twipsToPixels(a.x), ay = twipsToPixels(a.y);
    const float bx = twipsToPixels(b.x), by = twipsToPixels(b.y);
    if (a.x == b.x || a.y == b.y) {
        Pixels r = device({std::min(ax, bx), std::min(ay, by), std::abs(bx - ax), std::abs(by - ay)});
        r.w = std::max(r.w, t);
        r.h = std::max(r.h, t);
        if (a.x == b.x) r.w = t;
        if (a.y == b.y) r.h = t;
        canvas_.fill(r, line.color());
        return;
    }
    // A slanted line is as thick as the straight ones: drawn t × t times,
    // each a device pixel over.
    const float ox = static_cast<float>(view_.offsetX), oy = static_cast<float>(view_.offsetY);
    const float x0 = ox + (originX_ + ax) * s, y0 = oy + (originY_ + ay) * s;
    const float x1 = ox + (originX_ + bx) * s, y1 = oy + (originY_ + by) * s;
    for (int i = 0; i < t; ++i) {
        for (int j = 0; j < t; ++j) canvas_.line(x0 + i, y0 + j, x1 + i, y1 + j, line.color());
    }
}

// --- the message box ----------------------------------------------------------

// A box's text is wrapped no wider than the box may be, and then as narrow
// as keeps that many lines, so that its lines come out even: no box ends on
// a line of one or two characters ("旅立ちまし/た。") when the text runs to
// several lines. Japanese line breaking is the same at every width.
std::vector<std::string> Painter::messageBoxLines(const std::string& text) {
    if (auto it = boxLines_.find(text); it != boxLines_.end()) return it->second;
    if (boxLines_.size() >= kMaxBlocks) boxLines_.clear();
    return boxLines_[text] = evenBoxLines(shown(text));
}

std::vector<std::string> Painter::evenBoxLines(const std::string& text) {
    const FaceSize face = faceFor(text, pixelsFor(kSystemPoints), false);
    const auto measure = [&](const std::string& l) { return face_.width(l, face); };
    const std::vector<std::string> widest = wrapText(text, boxWrapPixels(), measure);
    if (widest.size() < 2) return widest;
    int lo = 1, hi = boxWrapPixels();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (wrapLines(text, mid, measure).lines.size() <= widest.size()) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    const WrappedText even = wrapLines(text, hi, measure);
    return even.overflowed || even.lines.size() > widest.size() ? widest : even.lines;
}

// Lines of a box stand a line height apart, the face's line plus a quarter
// of its size as leading, as a dialog sets its text; set solid, two lines of
// Japanese touch.
int Painter::boxLinePitch() {
    const FaceSize face = faceFor({}, pixelsFor(kSystemPoints), false);
    return face_.lineSkip(face) + (face.pixels + 2) / 4;
}

MessageBoxShape Painter::messageBoxShape(const std::string& text) {
    if (auto it = boxShapes_.find(text); it != boxShapes_.end()) return it->second;
    const float s = view_.scale;
    const FaceSize face = faceFor(shown(text), pixelsFor(kSystemPoints), false);
    const auto lines = messageBoxLines(text);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.empty() ? 0 : face_.width(l, face));
    const float textW = std::max(static_cast<float>(kBoxMinTextWidth), std::ceil(widest / s) + 1);
    const int pitch = boxLinePitch();
    const float textH = std::ceil(
        (face_.lineSkip(face) + pitch * (static_cast<int>(std::max<std::size_t>(1, lines.size())) - 1)) / s);
    const FaceSize titleFace = faceFor(kBoxTitle, pixelsFor(kSystemPoints), true);
    const float titleW = std::ceil(face_.width(kBoxTitle, titleFace) / s) + 12;

    MessageBoxShape shape;
    const float clientW = std::max(textW, titleW) + 2 * kBoxMargin;
    const float clientH = kBoxMargin + textH + kBoxMargin + kOkHeight + kBoxMargin;
    const float frameW = clientW + 2 * kBorder;
    const float frameH = clientH + kFrameTop + kBorder;
    shape.frame = {std::floor((kScreenWidth - frameW) / 2), std::floor((kScreenHeight - frameH) / 2),
                   frameW, frameH};
    shape.title = {shape.frame.x + kBorder, shape.frame.y + kBorder, frameW - 2 * kBorder,
                   static_cast<float>(kTitleHeight)};
    shape.client = {shape.frame.x + kBorder, shape.frame.y + kFrameTop, clientW, clientH};
    shape.text = {shape.client.x + kBoxMargin, shape.client.y + kBoxMargin, clientW - 2 * kBoxMargin,
                  textH};
    shape.ok = {shape.client.x + std::floor((clientW - kOkWidth) / 2),
                shape.client.y + clientH - kBoxMargin - kOkHeight, kOkWidth, kOkHeight};
    if (boxShapes_.size() >= kMaxBlocks) boxShapes_.clear();
    boxShapes_.emplace(text, shape);
    return shape;
}

// Each line on its own, a line pitch below the last.
void Painter::paintBoxLines(const std::vector<std::string>& lines, const Box& box) {
    const Pixels area = device(box);
    std::string all;
    for (const std::string& line : lines) all += line;
    const FaceSize face = faceFor(all, pixelsFor(kSystemPoints), false);
    const Clip inside(*this, area);
    const int pitch = boxLinePitch();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        canvas_.text(TextSetting{{lines[i]}, face, Align::Left}, area.x, area.y + pitch * static_cast<int>(i),
                     palette::FieldText);
    }
}

void Painter::paintMessageBox(const std::string& text, const Interaction& interaction) {
    const MessageBoxShape shape = messageBoxShape(text);
    // A soft shadow lifts the box above the windows.
    canvas_.shade(device({shape.frame.x + 4, shape.frame.y + 4, shape.frame.w, shape.frame.h}), 70);

    paintFrame(shape.frame, kBoxTitle, "", true, false);
    fill(shape.client, palette::Face);
    paintBoxLines(messageBoxLines(text), shape.text);

    const bool pressed = interaction.okPressed;
    fill(shape.ok, palette::Face);
    // The default button carries an extra dark outline.
    canvas_.frame(device(shape.ok), palette::FieldText);
    const Box inner{shape.ok.x + 1, shape.ok.y + 1, shape.ok.w - 2, shape.ok.h - 2};
    if (pressed) {
        bevel(inner, palette::Shadow, palette::Face, palette::Shadow, palette::Face);
    } else {
        bevel(inner, palette::Light, palette::Face, palette::DarkShadow, palette::Shadow);
    }
    drawText(kOkCaption, inner, {kSystemPoints, false, palette::FieldText}, false, Align::Centre, true,
             pressed ? 1.0f : 0.0f);
}

}  // namespace zorb::screen
