// Picture boxes as the drawing code sees them: a user scale given by the top-left and
// bottom-right corners (either axis may run backwards, so y can grow upwards), points,
// lines from a point or from the last point, circles, clearing, the draw mode, draw width,
// foreground and background colour as legacy RGB values (red + 256 green + 65536 blue).
// The mapping from user coordinates to pixels is its own small class; a picture hands the
// mapped primitives to its back end (the Qt widget, or the recording picture that tests
// and headless callers use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvamo {

// Legacy colour value to red, green and blue. Values with the high bit set name system
// colours; the few that screens use are mapped to fixed colours.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};
Rgb Legacy_To_Rgb(int32_t color);
constexpr int32_t Legacy_Rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// Draw modes with their legacy numbers: 13 copies the pen, the others combine the pen with
// the pixels under it bit by bit (7 exclusive or, 6 inverts what is there, 11 draws nothing).
enum DrawModeCode : int16_t {
    vbBlackness = 1,
    vbNotMergePen = 2,
    vbMaskNotPen = 3,
    vbNotCopyPen = 4,
    vbMaskPenNot = 5,
    vbInvert = 6,
    vbXorPen = 7,
    vbNotMaskPen = 8,
    vbMaskPen = 9,
    vbNotXorPen = 10,
    vbNop = 11,
    vbMergeNotPen = 12,
    vbCopyPen = 13,
    vbMergePenNot = 14,
    vbMergePen = 15,
    vbWhiteness = 16,
};

// The user scale of a picture and its mapping to pixels. A scale is set by two corners;
// pixel (0, 0) is the top-left corner of the top-left pixel, so the picture's pixels cover
// [0, width] x [0, height]. Without a scale set, user units are pixels.
class PictureMapping {
  public:
    // Corners (left, top) and (right, bottom) in user units. Error 5 when the width or the
    // height would be zero or a corner is not a finite number; the old scale stays then.
    void SetScale(double left, double top, double right, double bottom);
    // Back to pixel units with the origin at the top left.
    void ResetScale();
    // The picture's size in pixels (at least 1 x 1).
    void SetSize(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    bool HasUserScale() const { return user_scale_; }

    double PixelX(double x) const;
    double PixelY(double y) const;
    double UserX(double pixel_x) const;
    double UserY(double pixel_y) const;
    // A length along x (circle radii are measured in horizontal units) in pixels.
    double PixelLength(double length) const;

  private:
    int width_ = 1, height_ = 1;
    bool user_scale_ = false;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
};

// Cuts the segment (x1, y1)-(x2, y2) to the rectangle [xmin, xmax] x [ymin, ymax]; false
// when nothing of it lies inside or a coordinate is not a number. Back ends use it so that
// far-off points never reach the rasteriser.
bool Clip_Line(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
               double xmax, double ymax);

// A picture box. The public methods take user coordinates, keep the current point and the
// drawing properties, and pass pixel coordinates to the back end.
class PictureBox {
  public:
    virtual ~PictureBox() = default;

    // The user scale: see PictureMapping::SetScale (error 5 for a scale it cannot take).
    void Scale(double left, double top, double right, double bottom);
    void ScaleDefault();
    const PictureMapping& Mapping() const { return mapping_; }

    // Clears to the background colour; the current point goes back to (0, 0).
    void Cls();
    // A point in the given colour (without one, the foreground colour); the current point
    // moves there. The same holds for lines and circles.
    void PSet(double x, double y);
    void PSet(double x, double y, int32_t color);
    // A line between two points; the current point moves to the second.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, int32_t color);
    // A line from the current point.
    void LineTo(double x2, double y2);
    void LineTo(double x2, double y2, int32_t color);
    // A circle of the given radius (user units along x); the current point moves to its
    // centre. A radius of zero draws nothing.
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, int32_t color);

    // Colour of the pixel under a user point, or -1 outside the picture.
    int32_t Point(double x, double y);

    double CurrentX() const { return current_x_; }
    double CurrentY() const { return current_y_; }
    void SetCurrent(double x, double y) {
        current_x_ = x;
        current_y_ = y;
    }

    // Draw mode 1 to 16 (error 380 otherwise), draw width at least 1 (error 380 otherwise).
    void SetDrawMode(int16_t mode);
    int16_t DrawMode() const { return draw_mode_; }
    void SetDrawWidth(int16_t width);
    int16_t DrawWidth() const { return draw_width_; }
    void SetForeColor(int32_t color) { fore_color_ = color; }
    int32_t ForeColor() const { return fore_color_; }
    // Setting the background colour clears the picture to it.
    void SetBackColor(int32_t color);
    int32_t BackColor() const { return back_color_; }

  protected:
    // The back end tells the mapping its size (and calls this again when it changes).
    void SetPixelSize(int width, int height) { mapping_.SetSize(width, height); }

    // Called before every operation, so that a back end whose size changed behind its
    // back (a widget laid out while hidden) can bring its pixels and the mapping up to date.
    virtual void Prepare() {}

    // Back-end primitives in pixel coordinates, with the properties in force.
    struct Pen {
        int32_t color;
        int16_t width;
        int16_t mode;
    };
    virtual void Fill(int32_t color) = 0;
    virtual void DrawPoint(double px, double py, const Pen& pen) = 0;
    virtual void DrawLine(double px1, double py1, double px2, double py2, const Pen& pen) = 0;
    virtual void DrawCircle(double px, double py, double pixel_radius, const Pen& pen) = 0;
    // Legacy colour of pixel (ix, iy), or -1 outside.
    virtual int32_t PixelColor(int ix, int iy) const = 0;

  private:
    Pen MakePen(int32_t color) const { return Pen{color, draw_width_, draw_mode_}; }

    PictureMapping mapping_;
    double current_x_ = 0, current_y_ = 0;
    int16_t draw_mode_ = vbCopyPen;
    int16_t draw_width_ = 1;
    int32_t fore_color_ = 0;  // black
    int32_t back_color_ = Legacy_Rgb(255, 255, 255);
};

// A picture that keeps what is drawn as a list of items in user coordinates instead of
// pixels: for tests and for drawing with no window. Point() reads the colour of the last
// point drawn in that pixel, else the background.
class RecordingPicture : public PictureBox {
  public:
    enum Kind { kClear, kPoint, kLine, kCircle };
    struct Item {
        Kind kind;
        double x1, y1, x2, y2;  // user units: point (x1, y1); line to (x2, y2); circle
        double radius;          // user units along x
        int32_t color;
        int16_t width;
        int16_t mode;
    };

    explicit RecordingPicture(int width = 300, int height = 300);
    void Resize(int width, int height) { SetPixelSize(width, height); }

    // Everything drawn since the last clear (a Cls or a new background colour).
    std::vector<Item> items;
    int clears = 0;
    int32_t cleared_to = Legacy_Rgb(255, 255, 255);

    // Items of one kind and colour since the last clear.
    int Count(Kind kind, int32_t color) const;

  protected:
    void Fill(int32_t color) override;
    void DrawPoint(double px, double py, const Pen& pen) override;
    void DrawLine(double px1, double py1, double px2, double py2, const Pen& pen) override;
    void DrawCircle(double px, double py, double pixel_radius, const Pen& pen) override;
    int32_t PixelColor(int ix, int iy) const override;
};

}  // namespace korvamo
