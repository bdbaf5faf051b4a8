// The trivia and quote views on the play screen's layout.
#include "game/views/TriviaBindings.hpp"

#include <string>

#include "game/data/UiElementsHolder.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/QuoteView.hpp"
#include "game/views/TriviaViews.hpp"
#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace {

// Must equal the number of answers a question brings: TriviaHolder::SetUp refuses a question whose
// answer count differs from the number of bound views.
constexpr int kAnswers = 3;

// Shared by both gyms, which differ in the path prefix alone; the caller puts the result in its
// own slot of the holder.
TriviaTrainerButtonView& BindTrainer(const ViewBinder& b, const std::string& gym) {
    auto& trainer = AddView<TriviaTrainerButtonView>(b, gym + "/Trainer");
    trainer.trainerButton = b.Object(gym + "/Trainer/TrainerButton");
    trainer.triviaButton = b.Object(gym + "/Trainer/TriviaButton");
    return trainer;
}

void BindQuestion(const ViewBinder& b, Data::UiElementsHolder& ui) {
    const std::string p = "PopUps/TriviaQuestion";
    auto& popUp = AddView<MiscellaneousPopUpView>(b, p);
    popUp.Bind(b, p);
    ui.triviaQuestionPopUp = &popUp;
    // The holder sits on the panel, while the pop-up view sits on the object above it.
    auto& holder = AddView<TriviaHolder>(b, p + "/Panel");
    holder.questionText = b.Object(p + "/Panel/Question");
    // The answer objects are named from 0, so the loop gives Answer0, Answer1 and Answer2.
    for (int i = 0; i < kAnswers; ++i) {
        const std::string a = p + "/Panel/Answer" + std::to_string(i);
        auto& view = AddView<AnswerView>(b, a);
        // Must equal the view's position in answerViews, because OnAnswer uses it to find the
        // button to reveal.
        view.index = i;
        view.answer = b.Object(a + "/Plain");
        view.correctAnswer = b.Object(a + "/Right");
        view.wrongAnswer = b.Object(a + "/Wrong");
        view.answerText = b.Object(a + "/Text");
        // Listening may start this early: until Populate hands over a callback, a press does
        // nothing.
        view.Listen();
        holder.answerViews.emplace_back(&view);
    }
    ui.triviaHolderView = &holder;
}

void BindPrize(const ViewBinder& b, Data::UiElementsHolder& ui) {
    const std::string p = "PopUps/TriviaWon";
    auto& popUp = AddView<MiscellaneousPopUpView>(b, p);
    popUp.Bind(b, p);
    ui.triviaWonPopUp = &popUp;
    auto& won = AddView<TriviaWonView>(b, p + "/Panel");
    won.winAmount = b.Object(p + "/Panel/Amount");
    won.winAmountMax = b.Object(p + "/Panel/Max/Amount");
    won.staminaImage = b.Objects({p + "/Panel/Stamina"});
    won.energyImage = b.Objects({p + "/Panel/Energy"});
    // The OK button is the object that also holds the larger amount, so that text grows in
    // together with it.
    won.okButton = b.Object(p + "/Panel/Max");
    won.noThanksButton = b.Object(p + "/Panel/NoThanks");
    ui.trivialWinView = &won;

    // The larger prize has a pop-up of its own, bound apart from the one that offers it.
    auto& max = AddView<MiscellaneousPopUpView>(b, "PopUps/TriviaMax");
    max.Bind(b, "PopUps/TriviaMax");
    ui.triviaMaxPopUp = &max;
}

}  // namespace

void BindTrivia(const ViewBinder& b, Data::UiElementsHolder& ui) {
    // The view is bound under "Gym" here and under "Screen/Gym" in BindTriviaMuscle; each goes to
    // a separate slot, so both can exist at once.
    ui.triviaTrainerButtonView = &BindTrainer(b, "Gym");
    BindQuestion(b, ui);
    BindPrize(b, ui);

    auto& quotes = AddView<QuoteView>(b, "Gym/Quotes");
    quotes.quoteImage = b.Objects({"Gym/Quotes/Bubble"});
    quotes.quoteText = b.Objects({"Gym/Quotes/Bubble/Text"});
    ui.quoteView = &quotes;
}

void BindTriviaMuscle(const ViewBinder& b, Data::UiElementsHolder& ui) {
    ui.triviaTrainerButtonViewMuscle = &BindTrainer(b, "Screen/Gym");
}

}  // namespace Brawnex::Scripts::ViewRelated
