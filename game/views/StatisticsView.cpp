/*
 * Fills fixed sets of text objects from lists of strings, for the statistics pop-up and for the
 * welcome-back summary. The Bind methods look the row objects up by numbered path and keep them,
 * so they must run before Show or Refresh has rows to write to. Opening the pop-up fills the rows
 * first, then turns it visible and plays the panel's entrance.
 */
#include "game/views/StatisticsView.hpp"

#include "game/views/PopUpViews.hpp"

namespace Brawnex::Scripts::ViewRelated {

void StatisticsView::Show(const std::vector<Comfort::StatisticsRow>& rows) {
    Refresh(rows);
    SetActive(bg, true);
    RestartAnimation(panel, kEntrance);
}

// Walks the bound rows, not the data: with 14 bound and 12 given, rows 12 and 13 are emptied so
// that no earlier text stays. Data past the bound rows is dropped.
void StatisticsView::Refresh(const std::vector<Comfort::StatisticsRow>& rows) {
    for (std::size_t i = 0; i < captions.size() && i < values.size(); ++i) {
        const bool has = i < rows.size();
        SetText(captions[i], has ? std::string_view(rows[i].caption) : std::string_view());
        SetText(values[i], has ? std::string_view(rows[i].value) : std::string_view());
    }
}

void StatisticsView::Hide() {
    // IsShown reads bg, so switching it off is what marks the pop-up closed.
    SetActive(bg, false);
    SetScale(panel, 0);
}

void StatisticsView::Bind(const ViewBinder& b, std::string_view path, std::size_t rows) {
    const std::string p(path);
    bg = b.Object(p);
    panel = b.Object(p + "/Panel");
    // Cleared first, so that binding again replaces the rows instead of appending a second set.
    captions.clear();
    values.clear();
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string row = p + "/Panel/Rows/Row" + std::to_string(i);
        captions.push_back(b.Object(row + "/Caption"));
        values.push_back(b.Object(row + "/Value"));
    }
}

void ReturnSummaryView::Show(const std::vector<std::string>& summary) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SetText(lines[i], i < summary.size() ? std::string_view(summary[i]) : std::string_view());
    }
}

void ReturnSummaryView::Bind(const ViewBinder& b, std::string_view path, std::size_t count) {
    lines.clear();
    for (std::size_t i = 0; i < count; ++i) {
        lines.push_back(b.Object(std::string(path) + "/Line" + std::to_string(i)));
    }
}

void BindStatisticsViews(const ViewBinder& b) {
    AddView<StatisticsView>(b, "PopUps/Statistics").Bind(b, "PopUps/Statistics", kStatisticsRows);
    BindReturnSummary(b);
}

void BindReturnSummary(const ViewBinder& b) {
    constexpr std::string_view kSummary = "PopUps/Offline/Panel/Summary";
    AddView<ReturnSummaryView>(b, kSummary).Bind(b, kSummary, kReturnSummaryLines);
}

}  // namespace Brawnex::Scripts::ViewRelated
