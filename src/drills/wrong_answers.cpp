/*
 * Lists wrong answers near a fact's value in rising order; the times-table list is the plain one,
 * filtered.
 */
#include "drills/wrong_answers.h"

#include <algorithm>

namespace plumora {

std::vector<int> nearMisses(Fact question, int reach) {
    const int answer = question.value();
    std::vector<int> values;
    for (int value = std::max(answer - reach, 0); value <= answer + reach; ++value) {
        if (value != answer) values.push_back(value);
    }
    return values;
}

std::vector<int> tableMisses(Fact question, int rows) {
    std::vector<int> values = nearMisses(question, rows * std::max(question.first, question.second));
    // For 3 x 4 and one row the window is 8 to 16, of which 8, 9, 15 and 16 stay. Both factors
    // must be non-zero, since they divide here.
    std::erase_if(values, [question](int value) {
        return value % question.first != 0 && value % question.second != 0;
    });
    return values;
}

}  // namespace plumora
