// What a graph control draws for its title, read from its pixels. The graph is drawn as it
// is and drawn again with every character of its title a blank, which keeps the room the
// title takes: the pixels that differ are the title's ink. The chart's white area is the
// rectangle its white ground fills in the drawing without the title.
#pragma once

#include <QImage>
#include <QRect>
#include <string>

#include "platform/graph_control.h"

namespace korvamo::testing {

struct Title_Pixels {
    int ink = 0;            // pixels the title changes
    int outside_white = 0;  // of those, the ones outside the white area
    QRect ink_box;          // the smallest rectangle that holds the ink
    QRect white_box;        // the smallest rectangle that holds the white area
};

inline QImage Drawing(Graph_Control& graph) {
    graph.Refresh();
    return graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline Title_Pixels Read_Title(Graph_Control& graph) {
    const std::string title = graph.GraphTitle();
    const QImage with = Drawing(graph);
    graph.GraphTitle(std::string(title.size(), ' '));
    const QImage without = Drawing(graph);
    graph.GraphTitle(title);
    graph.Refresh();
    Title_Pixels read;
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x)
            if (without.pixel(x, y) == white) read.white_box |= QRect(x, y, 1, 1);
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            ++read.ink;
            read.ink_box |= QRect(x, y, 1, 1);
            if (!read.white_box.contains(x, y)) ++read.outside_white;
        }
    return read;
}

}  // namespace korvamo::testing
