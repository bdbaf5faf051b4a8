// The statistics pop-up (one caption and value per row, opened from the
// settings) and the lines the welcome-back pop-up lists under its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/comfort/Statistics.hpp"
#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::ViewRelated {

class StatisticsView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRef bg;
    ObjRef panel;
    ObjRefs captions;
    ObjRefs values;

    void Show(const std::vector<Comfort::StatisticsRow>& rows);
    // The values again, while the pop-up stays open.
    void Refresh(const std::vector<Comfort::StatisticsRow>& rows);
    void Hide();
    bool IsShown() const { return IsActive(bg); }
    void Bind(const ViewBinder& binder, std::string_view path, std::size_t rows);
};

class ReturnSummaryView : public Dovrak::Engine::Core::GameElement {
public:
    ObjRefs lines;

    // A line more than the layout holds is left out; a line the summary
    // lacks is emptied.
    void Show(const std::vector<std::string>& summary);
    void Bind(const ViewBinder& binder, std::string_view path, std::size_t count);
};

// How many rows the statistics pop-up and the summary have in the layouts.
inline constexpr std::size_t kStatisticsRows = 14;
inline constexpr std::size_t kReturnSummaryLines = 5;

// The play screen's statistics pop-up and its offline pop-up's summary.
void BindStatisticsViews(const ViewBinder& binder);
// The summary of a screen's offline pop-up alone (the muscle screen's).
void BindReturnSummary(const ViewBinder& binder);

}  // namespace Brawnex::Scripts::ViewRelated
