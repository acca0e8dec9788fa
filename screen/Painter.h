#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Runtime.h"
#include "screen/Canvas.h"
#include "screen/Catalogue.h"
#include "screen/Layout.h"
#include "screen/Look.h"

namespace zorb::screen {

// How the logical desktop maps onto the output: every logical pixel becomes
// `scale` output pixels, the desktop's top-left at (offsetX, offsetY).
struct View {
    float scale = 1;
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;  // the output, in its own pixels
    int height = 0;

    // The largest view of the desktop that fits an output, centred in it.
    static View fit(int outputWidth, int outputHeight);
    // The largest view of one part of the desktop (a window, on a small
    // screen) that fits an output, centred in it; the rest of the desktop
    // lies around it, partly or wholly off the output.
    static View fitBox(int outputWidth, int outputHeight, const Box& box);
    // The part of the desktop the output shows.
    Box shown() const {
        return {-offsetX / scale, -offsetY / scale, width / scale, height / scale};
    }
    // The desktop point under an output pixel.
    void toLogical(float px, float py, float& x, float& y) const {
        x = (px - offsetX) / scale;
        y = (py - offsetY) / scale;
    }
};

// Where the parts of the message box stand, in logical pixels.
struct MessageBoxShape {
    Box frame, title, client, text, ok;
};

// What the player is doing right now that changes how things look.
struct Interaction {
    const Control* pressed = nullptr;  // a button held down with the pointer on it
    bool okPressed = false;            // the message box's OK held down
    const Control* focused = nullptr;  // the front window's button with the keyboard focus
    std::string note;                  // a note of the window over the desktop
    std::string hint;                  // a standing hint of the window, at the top
};

// Draws the screen: the desktop, every scene window on it with its
// controls, the message box above them, the focus and the notes, through a
// backend's canvas and face. Text is set at the final pixel size; pictures
// come from the 2× rasters when the scale is above 1.
class Painter {
public:
    Painter(Canvas& canvas, TextFace& face);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void setView(const View& view);
    const View& view() const { return view_; }

    // Draws in `language`: English takes the game's texts from `english`
    // and sets them in the Latin face, condensing a label less far.
    void setLanguage(Language language, const Catalogue* english);
    Language language() const { return language_; }
    // A text of the game as the screen shows it in the language drawn in.
    std::string shown(const std::string& text) const;

    void paint(const Runtime& runtime, const Layout& layout, const Interaction& interaction = {});

    MessageBoxShape messageBoxShape(const std::string& text);
    // The lines the message box shows the text on.
    std::vector<std::string> messageBoxLines(const std::string& text);

    // How a label's caption is set at the current scale, its scene's client
    // area standing at `client` on the desktop.
    struct LabelText {
        std::vector<std::string> lines;
        float condense = 1;    // the face's width against its natural width
        bool oneLine = false;  // the box holds one line of the label's face
        Pixels ink;            // where its ink lies on the output
    };
    LabelText labelText(const Label& label, const Box& client);
    // The natural size of a picture at the current scale's raster.
    PictureSize pictureSize();

    // The device pixel size a text of `points` gets at the current scale.
    int pixelsFor(double points) const;

private:
    // Text set for drawing, and its size in device pixels.
    struct Block {
        TextSetting setting;
        int width = 0;
        int height = 0;
        Pixels ink;           // labels only: where the ink lies in the block
        LabelText label;      // labels only: how it was set
    };
    struct TextStyle {
        double points = kSystemPoints;
        bool bold = false;
        Color color = 0;
    };

    // Drawing is clipped to `rect` (within what was clipped already) until
    // this goes out of scope.
    class Clip {
    public:
        Clip(Painter& painter, const Pixels& rect);
        ~Clip();
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

    private:
        Painter& painter_;
        std::optional<Pixels> saved_;
    };
    // Boxes are drawn relative to `origin` (a window's client area) until
    // this goes out of scope.
    class Origin {
    public:
        Origin(Painter& painter, float x, float y);
        ~Origin();
        Origin(const Origin&) = delete;
        Origin& operator=(const Origin&) = delete;

    private:
        Painter& painter_;
        float savedX_, savedY_;
    };

    Pixels device(const Box& box) const;
    int boxWrapPixels() const;
    void setClip(const std::optional<Pixels>& rect);
    void fill(const Box& box, Color color);
    void fillDevice(const Pixels& rect, Color color);
    void bevel(const Box& box, Color topLeftOuter, Color topLeftInner, Color bottomRightOuter,
               Color bottomRightInner);

    void paintWindow(const Scene& scene, const Layout& layout, bool active,
                     const Interaction& interaction);
    void paintFrame(const Box& frame, const std::string& caption, const std::string& icon,
                    bool active, bool minMax);
    void paintControl(const Control& control, const Interaction& interaction);
    void paintLabelText(const Label& label, const Box& textArea);
    Box textArea(const std::vector<const Control*>& order, std::size_t index, const Box& client);
    void paintButton(const CommandButton& button, const Box& box, bool pressed);
    void paintFocus(const Box& box);
    void paintFocusMark(const Scene& scene, const Interaction& interaction);
    void paintNote(const std::string& said, bool top = false);
    Box noteArea() const;
    void paintLine(const Line& line);
    void paintMessageBox(const std::string& text, const Interaction& interaction);
    int boxLinePitch();
    std::vector<std::string> evenBoxLines(const std::string& text);
    void paintBoxLines(const std::vector<std::string>& lines, const Box& box);
    void paintPicture(const std::string& name, float x, float y);

    // Text in one style, on one line or wrapped at `wrapWidth` device pixels.
    const Block& textBlock(const std::string& text, const TextStyle& style, int wrapWidth, Align align);
    Block setBlock(std::vector<std::string> lines, const FaceSize& face, Align align);
    // A label's caption set in a box of `area`'s device size.
    const Block& labelBlock(const Label& label, const Pixels& area, bool oneLine);
    LabelText setLabel(const std::string& caption, const LabelStyle& style, int width, int height,
                       bool oneLine, int& faceWidth);
    bool holdsOneLine(const LabelStyle& style, const Box& box);
    Pixels placeLabelText(const Block& block, const Pixels& area) const;
    // Draws text inside `box`: wrapped to its width when `wrap`, aligned left
    // or centred, from the top or centred vertically, clipped to the box.
    // `wrapPixels` wraps at that many device pixels instead of the box's width.
    void drawText(const std::string& text, const Box& box, const TextStyle& style, bool wrap,
                  Align align, bool middle, float nudge = 0, int wrapPixels = 0);
    const Block& keepBlock(std::string key, Block block);

    bool hiPictures() const { return view_.scale > 1.0f; }
    // The face a text is set in at `pixels`.
    FaceSize faceFor(const std::string& text, int pixels, bool bold) const;

    Canvas& canvas_;
    TextFace& face_;
    View view_;
    Language language_ = Language::Japanese;
    const Catalogue* english_ = nullptr;
    std::optional<Pixels> clip_;
    float originX_ = 0, originY_ = 0;
    std::map<std::string, Block> blocks_;
    std::map<std::string, MessageBoxShape> boxShapes_;
    std::map<std::string, std::vector<std::string>> boxLines_;
};

}  // namespace zorb::screen
