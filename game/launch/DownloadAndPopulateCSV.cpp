/*
 * Answers two notifications, one to download the trivia sheet and one to read its local copy, and
 * leads both to Populate, which fills TriviaData and announces it. Downloads that are refused,
 * fail or hold no question fall back to FetchTriviaData, so the announcement does not depend on
 * the network. A downloaded body is parsed once as a trial before it may replace the local copy.
 */
#include "game/launch/DownloadAndPopulateCSV.hpp"

#include <utility>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TriviaData.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Utilities::D;

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Remote values set the address: anything but the web's two schemes (a file
// path, "file:", "ftp:") must not reach the client.
bool IsWebAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// The address without its query or fragment, which may carry keys.
std::string ForLog(std::string_view url) {
    // When neither mark occurs, find_first_of gives npos and substr keeps the whole text;
    // "host/sheet?key=1" becomes "host/sheet".
    return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace

Dovrak::Engine::Core::HandlerTable DownloadAndPopulateCSV::Handlers() const {
    using C = DownloadAndPopulateCSV;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::DownloadTriviaData, Handle<&C::OnDownloadTriviaData>},
        {Notification::FetchTriviaData, Handle<&C::OnFetchTriviaData>},
    });
    return kRows;
}

void DownloadAndPopulateCSV::OnDownloadTriviaData(const NotificationParam*) {
    DownloadTriviaData();
}

void DownloadAndPopulateCSV::OnFetchTriviaData(const NotificationParam*) {
    FetchTriviaData();
}

std::string DownloadAndPopulateCSV::LocalCopyPath() const {
    return GetRuntime().GetStorage().PersistentDataPath() + std::string(kLocalCopyName);
}

// A readable copy is played as it stands. In the other two cases the built-in text is parsed
// straight from memory, so a failed write costs the file but not this run's questions.
void DownloadAndPopulateCSV::FetchTriviaData() {
    const Platform::Storage& storage = GetRuntime().GetStorage();
    const std::string path = LocalCopyPath();
    const Platform::FileRead read = storage.Read(path);
    switch (read.status) {
        case Platform::FileRead::Status::Read:
            Populate(read.text, path);
            return;
        case Platform::FileRead::Status::Missing:
            D::Log("no local trivia copy: writing the built-in sheet " + fileName, this);
            if (!storage.Replace(path, builtInCsv)) {
                D::LogError("the built-in trivia sheet could not be written to " + path, this);
            }
            break;
        case Platform::FileRead::Status::Unreadable:
            // Left as it is: a download can still replace it.
            D::LogError("the local trivia copy " + path + " cannot be read (" + read.reason +
                            "): playing the built-in sheet",
                        this);
            break;
    }
    Populate(builtInCsv, "the built-in sheet " + fileName);
}

void DownloadAndPopulateCSV::DownloadTriviaData() {
    const std::string url = App()->GetLevelData()->TriviaURL();
    if (!IsWebAddress(url)) {
        D::LogError("trivia address '" + ForLog(url) +
                        "' refused: only http and https are fetched; using the local copy",
                    this);
        FetchTriviaData();
        return;
    }
    if (!downloader) {
        D::LogWarning("no downloader in this scene: using the local trivia copy", this);
        FetchTriviaData();
        return;
    }
    D::Log("downloading trivia from " + ForLog(url), this);
    // The component may be gone when the answer comes, so the callback holds a Ref to test and its
    // own copy of the address.
    const Platform::Ref<DownloadAndPopulateCSV> self(this);
    downloader->Get(url, downloadTimeout, [self, url](Platform::DownloadResult result) {
        if (DownloadAndPopulateCSV* alive = self.Get()) {
            alive->OnDownloaded(url, std::move(result));
        }
    });
}

// The checks go from success to size to content, so an oversized body is refused before it is
// parsed. Each refusal returns right after FetchTriviaData, so one answer leads to one Populate.
void DownloadAndPopulateCSV::OnDownloaded(const std::string& url, Platform::DownloadResult result) {
    const std::string source = ForLog(url);
    if (!result.Succeeded()) {
        // Without an error text the status stands in for it, for example "HTTP 404".
        D::LogError(
            "trivia download from " + source + " failed: " +
                (result.error.empty() ? "HTTP " + std::to_string(result.status) : result.error) +
                "; using the local copy",
            this);
        FetchTriviaData();
        return;
    }
    // The limit itself is still accepted: with the default of 1 << 20, a body of 1048576 bytes
    // passes and one of 1048577 is refused.
    if (result.body.size() > maxDownloadBytes) {
        D::LogError("trivia download from " + source +
                        " refused: " + std::to_string(result.body.size()) + " bytes, more than " +
                        std::to_string(maxDownloadBytes) + "; using the local copy",
                    this);
        FetchTriviaData();
        return;
    }
    // An error page or a truncated file served with 200 must not replace a good copy.
    if (Data::ReadQuestions(result.body).questions.empty()) {
        D::LogError("trivia download from " + source + " holds no question; the local copy is kept",
                    this);
        FetchTriviaData();
        return;
    }
    // The body is stored as received, including rows the parser drops, so a later FetchTriviaData
    // parses the same text and logs the same rows.
    if (!GetRuntime().GetStorage().Replace(LocalCopyPath(), result.body)) {
        D::LogError("the downloaded trivia could not be stored; it serves this run only", this);
    }
    Populate(result.body, source);
}

void DownloadAndPopulateCSV::Populate(std::string_view csvText, std::string_view source) {
    auto* app = App();
    Data::QuestionsRead read = Data::ReadQuestions(csvText);
    for (const std::string& why : read.dropped) {
        D::LogWarning("trivia row left out of " + std::string(source) + ", " + why, this);
    }
    if (read.questions.empty()) {
        D::LogError(std::string(source) + " holds no trivia question: the built-in set serves",
                    this);
    }
    Data::TriviaData* trivia = app->GetTriviaData();
    // Without a TriviaData the questions are discarded, yet the flag and the notification still
    // follow.
    if (trivia != nullptr) {
        trivia->questions = std::move(read.questions);
    }
    // Set before the notification, so a listener that reads the flag while handling it finds it
    // true.
    app->GetLevelData()->isTriviaSet = true;
    app->Notify(Notification::TriviaDataFetched);
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated
