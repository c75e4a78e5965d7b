// The data grid control.
#include "platform/grid_control.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTimer>
#include <cmath>

namespace korvamo {

namespace {

// Twips to pixels at the screen's 96 dots an inch (1440 twips an inch).
int Pixels(Single twips) {
    // Rounds to the nearest pixel: 1440 twips give 96, and 100 twips (6.67) give 7.
    return static_cast<int>(std::lround(static_cast<double>(twips) * 96.0 / 1440.0));
}

Qt::Alignment Alignment(int16_t code) {
    switch (code) {
        case kAlignCenter:
            return Qt::AlignCenter;
        case kAlignRight:
            return Qt::AlignRight | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

// Reads the cells straight from the Grid but keeps its own row and column counts, since a Qt model
// may change its size only inside a reset. Between a change of the Grid and the next Reset the two
// can differ.
class Grid_Model : public QAbstractTableModel {
  public:
    Grid_Model(const Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

    // A table's cells have no children, so a valid parent has no rows.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : cols_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const auto row = static_cast<int16_t>(index.row());
        const auto col = static_cast<int16_t>(index.column());
        // The Grid may have shrunk since the last Reset: with 10 rows cut to 4, the view can still
        // ask for row 7 and gets an empty value.
        if (row >= grid_.Rows() || col >= grid_.Cols()) return {};
        const bool fixed = row < grid_.FixedRows();
        switch (role) {
            case Qt::DisplayRole:
                return QString::fromStdString(grid_.TextMatrix(row, col));
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(
                    Alignment(fixed ? grid_.FixedAlignment(col) : grid_.ColAlignment(col)));
            case Qt::BackgroundRole:
                if (fixed) return QColor(192, 192, 192);
                return {};
            default:
                return {};
        }
    }
    void Reset() {
        beginResetModel();
        rows_ = grid_.Rows();
        cols_ = grid_.Cols();
        endResetModel();
    }

  private:
    const Grid& grid_;
    int rows_ = 0, cols_ = 0;
};

Grid_Control::Grid_Control(const QString& name, QWidget* parent)
    : QTableView(parent), model_(new Grid_Model(*this, this)) {
    setObjectName(name);
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Hidden headers still set the cell sizes. Every row gets one height, taken from the font.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
}

Grid_Control::~Grid_Control() = default;

void Grid_Control::Changed() {
    dirty_ = true;
    if (scheduled_) return;
    scheduled_ = true;
    // Many changes in a row share one pending call.
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

void Grid_Control::Refresh() {
    // Cleared before the test, so a change after a direct call can queue a new timer; the older
    // one then finds dirty_ false or does the work early.
    scheduled_ = false;
    if (!dirty_) return;
    dirty_ = false;
    model_->Reset();
    // Widths follow the reset, because the header ignores columns it does not have yet.
    for (int16_t c = 0; c < Cols(); ++c) setColumnWidth(c, Pixels(ColWidth(c)));
}

}  // namespace korvamo
