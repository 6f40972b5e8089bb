// The saved settings, read from any file, saved, and read again: the second save must repeat the first.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "platform/system/json.h"
#include "shell/save_data.h"

using namespace plumora;

namespace {

// A new SaveData for each launch leaves the file as the one thing carried over. The read limit is
// twice maxJsonBytes, so that a save somewhat over the limit can come back and be reported for its
// length.
std::string launch(const Files& files) {
    SaveData saveData{files};
    saveData.load();
    saveData.save();
    return files.read(Folder::Documents, savedDataName, maxJsonBytes * 2).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder documents;
    static const ScratchFolder noResources;
    const Files files{noResources.path(), documents.path()};
    documents.clear();
    documents.write(std::string{savedDataName}, {reinterpret_cast<const char*>(data), size});

    const std::string first = launch(files);
    // Two failed saves would both read as empty and compare equal, so this has to be ruled out
    // first.
    if (first.empty()) fail("the settings were not saved");
    if (first.size() > maxJsonBytes) fail("the settings were saved too long to be read again");
    if (launch(files) != first) fail("the settings changed from one launch to the next");
    return 0;
}
