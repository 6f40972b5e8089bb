#include "parents/zandrel/promo_store.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "parents/zandrel/promo_file_names.h"
#include "parents/zandrel/promo_sync.h"
#include "platform/system/json.h"

namespace plumora {

PromoStore::PromoStore(const Files& files) : files_(files) {
    const auto record = decodeJson(files.read(Folder::Documents, promoRecordName, maxJsonBytes).value_or(""));
    if (!record || !record->is_array()) return;
    for (const auto& entry : *record) {
        const auto* name = entry.get_ptr<const std::string*>();
        // A name that the kit would not download is none of its files, whoever wrote it in.
        if (name && isPromoFileName(files, *name)) names_.push_back(*name);
    }
}

void PromoStore::keepOnly(const std::vector<PromoFile>& listed) {
    // A name that holds anything but a file of its own, such as a link or a folder, is none of the kit's
    // making, whatever the record says: it leaves the record, and stays.
    const auto removed = [&](const std::string& name) {
        if (std::ranges::any_of(listed, [&](const PromoFile& file) { return file.fileName == name; }))
            return false;
        return files_.remove(name) || files_.diskBytes(name) == 0;
    };
    if (std::erase_if(names_, removed) > 0) writeRecord();
}

std::size_t PromoStore::claim(const std::string& name) {
    const std::size_t bytes = room();
    if (bytes == 0) return 0;
    if (std::ranges::find(names_, name) == names_.end()) {
        if (names_.size() >= maxPromoFiles) return 0;
        if (files_.occupied(name)) return 0;  // Whoever put it there, the kit must never remove it.
        names_.push_back(name);
        if (!writeRecord()) return 0;  // The download could never be removed.
    }
    return bytes;
}

void PromoStore::release(const std::string& name) {
    if (files_.occupied(name)) return;
    if (std::erase(names_, name) > 0) writeRecord();
}

std::size_t PromoStore::room() const {
    std::uintmax_t taken = 0;
    for (const std::string& known : names_) taken += files_.diskBytes(known);
    if (taken >= maxPromoTotalBytes) return 0;
    const std::uintmax_t block = files_.blockBytes();
    return std::min<std::size_t>(maxPromoFileBytes, (maxPromoTotalBytes - taken) / block * block);
}

bool PromoStore::writeRecord() const {
    return files_.write(promoRecordName, encodeJson(nlohmann::json(names_)));
}

}  // namespace plumora
