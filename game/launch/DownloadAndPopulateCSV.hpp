// The trivia sheet: downloaded from the address of remote configuration, or
// taken from its local copy "/trivia.csv" in the data folder, which the
// built-in sheet starts. Either way the questions go into TriviaData and
// TriviaDataFetched follows, so trivia runs in every case: a failed or unusable
// download keeps the local copy and plays it (or the built-in set) this run.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Controller.hpp"
#include "platform/core/services/TextDownloader.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

class DownloadAndPopulateCSV : public Dovrak::Engine::Core::Controller {
public:
    static constexpr std::string_view kLocalCopyName = "/trivia.csv";

    // Scene data.
    std::string fileName;    // name of the built-in sheet
    std::string builtInCsv;  // its text, checked to hold at least one question
    std::chrono::milliseconds downloadTimeout{10000};
    std::size_t maxDownloadBytes = std::size_t{1} << 20;  // a longer answer is refused
    // The apps' HTTP downloads; without one, a download falls back to the local copy.
    std::shared_ptr<Platform::TextDownloader> downloader;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // Local copy (written from the built-in sheet when missing), then parse.
    void FetchTriviaData();
    // GET of the stored address; the body replaces the local copy only when
    // it holds at least one question.
    void DownloadTriviaData();

private:
    void OnDownloadTriviaData(const Dovrak::Engine::Core::NotificationParam*);
    void OnFetchTriviaData(const Dovrak::Engine::Core::NotificationParam*);

    std::string LocalCopyPath() const;
    void OnDownloaded(const std::string& url, Platform::DownloadResult result);
    // Fills TriviaData with the sheet's questions (none: the built-in set
    // serves) and sends TriviaDataFetched.
    void Populate(std::string_view csvText, std::string_view source);
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated
