#pragma once

#include <string>

namespace plumora {

/// When and how the alert at launch asks for a review.
struct RatePromptValues {
    int frequency = 0;  ///< Launches from one prompt to the next; 0 for never.
    int iterations = 3;
    std::string title;
    std::string description = "Your rating is very important to us.\nWould you mind rating\nPlumora?";
    std::string yesButton = "Sure, I'll rate";
    std::string noButton = "No, thanks";
    std::string remindButton;
};

struct AppSettings {
    RatePromptValues alertLinkValues;
    std::string promoHost;  ///< "HOST[:PORT]" of the cross-promotion server; empty to stay offline.
};

}  // namespace plumora
