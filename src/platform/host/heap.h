#pragma once

namespace plumora {

/// Makes all threads share one heap, which keeps what is freed. Decoding a picture or a sound takes megabytes
/// for a moment. By default each thread would hold on to its own, and the largest blocks would come fresh
/// from the system every time, which takes longer than filling them.
void shareOneHeap();

}  // namespace plumora
