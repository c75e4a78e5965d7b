// The user scale of a picture box, the drawing state that every picture keeps, and the
// recording picture.
#include "foundation/picture_box.h"

#include <algorithm>
#include <cmath>

#include "foundation/runtime_error.h"

namespace korvamo {

namespace {

[[noreturn]] void Invalid_Property() {
    throw RuntimeError(kErrInvalidPropertyValue, "Invalid property value");
}

}  // namespace

Rgb Legacy_To_Rgb(int32_t color) {
    // The high bit makes the value negative as a signed integer; the low byte then picks the
    // system colour.
    if (color < 0) {
        // System colours: window background, window text, button face; others as text.
        switch (color & 0xFF) {
            case 5:
                return Rgb{255, 255, 255};
            case 15:
                return Rgb{192, 192, 192};
            default:
                return Rgb{0, 0, 0};
        }
    }
    // Red is the lowest byte: 33023 is 255 + 256 * 128 and gives red 255, green 128, blue 0.
    return Rgb{color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

// The ends are changed in place. After a false result they may already have been partly moved, so
// the caller must not draw them.
bool Clip_Line(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
               double xmax, double ymax) {
    // NaN is neither below nor above an edge, so code() would take such an end for an inside one.
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return false;
    // Cohen-Sutherland: an end outside is moved onto the edge it lies beyond, the edge
    // coordinate set exactly and the other one interpolated, until both ends are inside
    // or both lie beyond one edge.
    enum { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };
    // Each set bit names an edge the point lies beyond, at most one per axis; 0 means inside, and
    // a point exactly on an edge counts as inside.
    auto code = [&](double x, double y) {
        return (x < xmin   ? kLeft
                : x > xmax ? kRight
                           : 0) |
               (y < ymin   ? kBelow
                : y > ymax ? kAbove
                           : 0);
    };
    int c1 = code(x1, y1), c2 = code(x2, y2);
    // Each round moves one end onto one edge, and two moves per end normally suffice. The fixed
    // limit makes the loop end even if rounding keeps leaving an end just outside.
    for (int round = 0; round < 8; ++round) {
        if ((c1 | c2) == 0) return true;
        if (c1 & c2) return false;
        const int out = c1 ? c1 : c2;
        double& x = c1 ? x1 : x2;
        double& y = c1 ? y1 : y2;
        const double ox = c1 ? x2 : x1, oy = c1 ? y2 : y1;
        double nx, ny;
        // Fractions are formed before multiplying so that far-off ends keep their precision.
        if (out & kLeft) {
            // With xmin 0, the segment (-10, 0)-(10, 20) has the fraction 10 / 20, so its first
            // end moves to (0, 10). The divisor is not zero: the ends share no edge bit here, so
            // the other end is not beyond this edge.
            nx = xmin;
            ny = y + (oy - y) * ((xmin - x) / (ox - x));
        } else if (out & kRight) {
            nx = xmax;
            ny = y + (oy - y) * ((xmax - x) / (ox - x));
        } else if (out & kBelow) {
            ny = ymin;
            nx = x + (ox - x) * ((ymin - y) / (oy - y));
        } else {
            ny = ymax;
            nx = x + (ox - x) * ((ymax - y) / (oy - y));
        }
        // Very distant or infinite ends can overflow the differences; the segment is then given up
        // before the bad values are stored.
        if (!std::isfinite(nx) || !std::isfinite(ny)) return false;
        x = nx;
        y = ny;
        (c1 ? c1 : c2) = code(x, y);
    }
    return (c1 | c2) == 0;
}

// ---- PictureMapping ----

void PictureMapping::SetScale(double left, double top, double right, double bottom) {
    // PixelX, PixelY and PixelLength divide by these differences without a test of their own, so
    // this check must keep zero and infinite ones out. A negative difference is allowed and gives
    // an axis that runs backwards.
    const bool finite =
        std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom);
    // The difference itself must be a usable number: corners near the limits of the
    // range can be finite while their distance is not.
    if (!finite || !std::isfinite(right - left) || !std::isfinite(bottom - top) ||
        right - left == 0 || bottom - top == 0) {
        Raise(kErrInvalidCall);
    }
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    user_scale_ = true;
}

void PictureMapping::ResetScale() {
    // The old corners stay stored but unread, since the Scale accessors look at user_scale_ first.
    // From here on the scale follows the pixel size, also through later calls of SetSize.
    user_scale_ = false;
}

void PictureMapping::SetSize(int width, int height) {
    // Both directions of the mapping can divide by the size, so it must not reach zero.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

double PictureMapping::ScaleLeft() const {
    return user_scale_ ? left_ : 0.0;
}
double PictureMapping::ScaleTop() const {
    return user_scale_ ? top_ : 0.0;
}
double PictureMapping::ScaleWidth() const {
    return user_scale_ ? right_ - left_ : width_;
}
double PictureMapping::ScaleHeight() const {
    return user_scale_ ? bottom_ - top_ : height_;
}

double PictureMapping::PixelX(double x) const {
    // With corners -10 and 10 on 300 pixels, x = 0 gives 10 / 20 * 300 = 150. The result may be
    // fractional or outside the picture; nothing is clamped.
    return (x - ScaleLeft()) / ScaleWidth() * width_;
}
double PictureMapping::PixelY(double y) const {
    // For an upward axis with top 10 and bottom -10 on 200 pixels, y = 5 gives -5 / -20 * 200 =
    // 50, a quarter of the way down.
    return (y - ScaleTop()) / ScaleHeight() * height_;
}
double PictureMapping::UserX(double pixel_x) const {
    return ScaleLeft() + pixel_x / width_ * ScaleWidth();
}
double PictureMapping::UserY(double pixel_y) const {
    return ScaleTop() + pixel_y / height_ * ScaleHeight();
}
double PictureMapping::PixelLength(double length) const {
    // The scale width is negative when x runs backwards, and a length in pixels must not be.
    return std::fabs(length / ScaleWidth() * width_);
}

// ---- PictureBox ----

void PictureBox::Scale(double left, double top, double right, double bottom) {
    mapping_.SetScale(left, top, right, bottom);
}

void PictureBox::ScaleDefault() {
    mapping_.ResetScale();
}

void PictureBox::Cls() {
    Prepare();
    Fill(back_color_);
    // The current point returns to the user coordinates (0, 0), which need not be the top-left
    // corner when a scale is set.
    current_x_ = 0;
    current_y_ = 0;
}

void PictureBox::PSet(double x, double y) {
    PSet(x, y, fore_color_);
}
void PictureBox::PSet(double x, double y, int32_t color) {
    // The current point moves before the draw mode is looked at, so a later LineTo starts from
    // here even if nothing was drawn.
    current_x_ = x;
    current_y_ = y;
    if (draw_mode_ == vbNop) return;
    // Prepare must come before the mapping calls, since it may change the pixel size they use.
    Prepare();
    DrawPoint(mapping_.PixelX(x), mapping_.PixelY(y), MakePen(color));
}

void PictureBox::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, fore_color_);
}
void PictureBox::Line(double x1, double y1, double x2, double y2, int32_t color) {
    current_x_ = x2;
    current_y_ = y2;
    if (draw_mode_ == vbNop) return;
    Prepare();
    DrawLine(mapping_.PixelX(x1), mapping_.PixelY(y1), mapping_.PixelX(x2), mapping_.PixelY(y2),
             MakePen(color));
}

void PictureBox::LineTo(double x2, double y2) {
    // The current point is passed by value, so Line can overwrite it with the new end and still
    // draw from the old one.
    Line(current_x_, current_y_, x2, y2);
}
void PictureBox::LineTo(double x2, double y2, int32_t color) {
    Line(current_x_, current_y_, x2, y2, color);
}

void PictureBox::Circle(double x, double y, double radius) {
    Circle(x, y, radius, fore_color_);
}
void PictureBox::Circle(double x, double y, double radius, int32_t color) {
    current_x_ = x;
    current_y_ = y;
    // The centre has already become the current point by now, so a zero radius still moves it. A
    // negative radius draws like a positive one, because PixelLength drops the sign.
    if (draw_mode_ == vbNop || radius == 0) return;
    Prepare();
    DrawCircle(mapping_.PixelX(x), mapping_.PixelY(y), mapping_.PixelLength(radius),
               MakePen(color));
}

int32_t PictureBox::Point(double x, double y) {
    Prepare();
    // Floor, not a cast: a cast would turn -0.5 into 0 and take a point just outside for one in
    // the first pixel.
    const double px = std::floor(mapping_.PixelX(x));
    const double py = std::floor(mapping_.PixelY(y));
    // Written as a negated test so that NaN also gives -1; the casts below then get values inside
    // the picture.
    if (!(px >= 0 && py >= 0 && px < mapping_.Width() && py < mapping_.Height())) return -1;
    return PixelColor(static_cast<int>(px), static_cast<int>(py));
}

void PictureBox::SetDrawMode(int16_t mode) {
    // The legacy modes run from 1 to 16 without a gap, so the two ends are enough to check.
    if (mode < vbBlackness || mode > vbWhiteness) Invalid_Property();
    draw_mode_ = mode;
}

void PictureBox::SetDrawWidth(int16_t width) {
    if (width < 1) Invalid_Property();
    draw_width_ = width;
}

void PictureBox::SetBackColor(int32_t color) {
    // Unlike Cls, this leaves the current point where it is.
    back_color_ = color;
    Prepare();
    Fill(color);
}

// ---- RecordingPicture ----

RecordingPicture::RecordingPicture(int width, int height) {
    SetPixelSize(width, height);
}

int RecordingPicture::Count(Kind kind, int32_t color) const {
    return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const Item& item) {
        return item.kind == kind && item.color == color;
    }));
}

void RecordingPicture::Fill(int32_t color) {
    // A clear adds no item of its own; it empties the list and shows only in clears and
    // cleared_to.
    items.clear();
    ++clears;
    cleared_to = color;
}

void RecordingPicture::DrawPoint(double px, double py, const Pen& pen) {
    // The pixels are turned back into user units with the scale in force now, and a later change
    // of scale leaves stored items as they are. The trip there and back can alter the last bits,
    // so compare coordinates with a tolerance.
    const auto& m = Mapping();
    items.push_back(
        Item{kPoint, m.UserX(px), m.UserY(py), 0, 0, 0, pen.color, pen.width, pen.mode});
}

void RecordingPicture::DrawLine(double px1, double py1, double px2, double py2, const Pen& pen) {
    const auto& m = Mapping();
    items.push_back(Item{kLine, m.UserX(px1), m.UserY(py1), m.UserX(px2), m.UserY(py2), 0,
                         pen.color, pen.width, pen.mode});
}

void RecordingPicture::DrawCircle(double px, double py, double pixel_radius, const Pen& pen) {
    const auto& m = Mapping();
    // Undoes PixelLength: on a scale 20 wide over 300 pixels, radius 2 arrives as 30 and is stored
    // as 30 / 300 * 20 = 2.
    const double radius = pixel_radius / m.Width() * std::fabs(m.ScaleWidth());
    items.push_back(
        Item{kCircle, m.UserX(px), m.UserY(py), 0, 0, radius, pen.color, pen.width, pen.mode});
}

int32_t RecordingPicture::PixelColor(int ix, int iy) const {
    const auto& m = Mapping();
    // Searched from the newest item back, so the latest point in a pixel decides. Its pen colour
    // is returned as recorded, with draw mode and width left out of account, and its place is
    // worked out with the present scale and size.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->kind != kPoint) continue;
        if (static_cast<int>(std::floor(m.PixelX(it->x1))) == ix &&
            static_cast<int>(std::floor(m.PixelY(it->y1))) == iy) {
            return it->color;
        }
    }
    return cleared_to;
}

}  // namespace korvamo
