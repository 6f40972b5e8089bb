// Names of documents, which may come from a server: each leads into its folder, or nowhere.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "parents/zandrel/promo_file_names.h"
#include "platform/system/files.h"

using namespace plumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both folders last for the whole run, so they are not made anew for each input.
    static const ScratchFolder documents;
    static const ScratchFolder resources;
    const Files files{resources.path(), documents.path()};
    const std::string_view name{reinterpret_cast<const char*>(data), size};

    for (const Folder folder : {Folder::Documents, Folder::Resources}) {
        const auto path = files.path(folder, name);
        if (!path) continue;
        // Compares the paths as text: a file "a" in the folder gives "a", a neighbour of the
        // folder gives "../a", and the folder itself gives ".", which is no document either.
        const auto inside =
            path->lexically_relative(folder == Folder::Documents ? documents.path() : resources.path());
        if (inside.empty() || *inside.begin() == ".." || inside == ".")
            fail("a name leads out of its folder");
        files.exists(folder, name);
        files.read(folder, name, 1);
    }
    // A promotion file has to lie directly in the folder under its full name; for "a/b" the last
    // part would be "b".
    if (isPromoFileName(files, name) && files.path(Folder::Documents, name)->filename() != name) {
        fail("a promotion file would not lie right in the documents folder");
    }
    return 0;
}
