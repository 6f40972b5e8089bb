/*
 * Splits a range of rows into bands that waiting threads and the caller draw at the same time. The
 * caller writes the round's data under the mutex and raises the round number, which is what lets
 * helpers go. Each helper draws its band and counts itself off, and the caller returns when the
 * count is zero.
 */
#include "platform/render/row_team.h"

namespace plumora {

RowTeam::RowTeam(int helpers) {
    for (int place = 1; place <= helpers; ++place) helpers_.emplace_back([this, place] { help(place); });
}

RowTeam::~RowTeam() {
    {
        const std::scoped_lock lock{mutex_};
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void RowTeam::draw(RowTeam* team, double pixels, int first, int end, const Rows& rows) {
    if (team && pixels >= sharedFromPixels) {
        team->share(first, end, rows);
    } else {
        rows(first, end);
    }
}

void RowTeam::share(int first, int end, const Rows& rows) {
    {
        const std::scoped_lock lock{mutex_};
        rows_ = &rows;
        first_ = first;
        end_ = end;
        busy_ = static_cast<int>(helpers_.size());
        ++round_;
    }
    wake_.notify_all();
    drawBand(0);
    // Helpers read the rows without the lock, so neither these fields nor the caller's function
    // may change before the last has counted itself off.
    std::unique_lock lock{mutex_};
    done_.wait(lock, [this] { return busy_ == 0; });
    rows_ = nullptr;
}

void RowTeam::help(int place) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock{mutex_};
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) return;
            seen = round_;
        }
        drawBand(place);
        {
            const std::scoped_lock lock{mutex_};
            --busy_;
        }
        done_.notify_one();
    }
}

/// Bands of equal height, the caller's first.
void RowTeam::drawBand(int place) const {
    const int members = static_cast<int>(helpers_.size()) + 1;
    const int rows = end_ - first_;
    // With 10 rows and 3 members the bands are 0 to 3, 3 to 6 and 6 to 10.
    const int bandFirst = first_ + rows * place / members;
    const int bandEnd = first_ + rows * (place + 1) / members;
    if (bandFirst < bandEnd) (*rows_)(bandFirst, bandEnd);
}

}  // namespace plumora
