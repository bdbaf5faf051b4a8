#include "game/comfort/NotationLabels.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/GameElement.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ClientViews.hpp"
#include "game/views/ExerciseViews.hpp"
#include "game/views/MuscleScreenView.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Scene.hpp"

namespace Brawnex::Scripts::Comfort {
namespace {

using Dovrak::IdleGameEngine::NumberNotation;

// The controller that set the thread's notation last; each thread runs one game at a time.
constinit thread_local const void* tOwner = nullptr;

// The labels written on events rather than every second: the counters and prices of both play
// screens, the exercise locks and the client prices. Pop-ups write theirs as they open, and the
// settings pop-up, where the choice is made, is the one open meanwhile.
void RewriteNumberLabels(Platform::Scene& scene) {
    auto* app = Dovrak::Engine::Core::GameElement::App();
    if (app == nullptr || app->GetIdleData() == nullptr || app->GetLevelData() == nullptr ||
        app->GetIdleData()->GetCurrentLevel() == nullptr) {
        return;  // the game is not set up yet: the screen is written in the new notation anyway
    }
    if (auto* ui = app->GetUiElements()) {
        if (auto* labels = ui->screenElementsUpdater.Get()) {
            labels->SetAll();
        }
        if (auto* locks = ui->exerciseButtonsStatus.Get()) {
            locks->SetStatus();
        }
        if (auto* clients = ui->clientViewHandler.Get()) {
            clients->UpdateClients();
        }
    }
    if (auto* muscle = scene.FindObjectOfType<ViewRelated::MuscleScreenView>()) {
        muscle->Refresh();
    }
}

}  // namespace

NumberNotation EngineNotation(Notation notation) {
    switch (notation) {
        case Notation::Scientific:
            return NumberNotation::Scientific;
        case Notation::Engineering:
            return NumberNotation::Engineering;
        case Notation::LongNames:
            return NumberNotation::LongNames;
        case Notation::Suffixes:
            break;
    }
    return NumberNotation::Suffixes;
}

void UseNotation(Platform::Scene& scene, Notation notation, const void* owner) {
    tOwner = owner;
    const NumberNotation wanted = EngineNotation(notation);
    if (Dovrak::IdleGameEngine::CurrentNumberNotation() == wanted) {
        return;
    }
    Dovrak::IdleGameEngine::SetCurrentNumberNotation(wanted);
    RewriteNumberLabels(scene);
}

void ReleaseNotation(const void* owner) {
    if (tOwner == owner) {
        tOwner = nullptr;
        Dovrak::IdleGameEngine::SetCurrentNumberNotation(NumberNotation::Suffixes);
    }
}

}  // namespace Brawnex::Scripts::Comfort
