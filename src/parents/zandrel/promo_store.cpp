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
    const auto removed = [&](const std::string& name) {
        if (std::ranges::any_of(listed, [&](const PromoFile& file) { return file.fileName == name; }))
            return false;
        files_.remove(name);
        return !files_.exists(Folder::Documents, name);
    };
    if (std::erase_if(names_, removed) > 0) writeRecord();
}

std::size_t PromoStore::claim(const std::string& name) {
    std::uintmax_t taken = 0;
    for (const std::string& known : names_) taken += files_.size(Folder::Documents, known);
    if (std::ranges::find(names_, name) == names_.end()) {
        if (files_.occupied(name)) return 0;  // Whoever put it there, the kit must never remove it.
        names_.push_back(name);
        if (!writeRecord()) return 0;  // The download could never be removed.
    }
    if (taken >= maxPromoTotalBytes) return 0;
    return std::min<std::size_t>(maxPromoFileBytes, maxPromoTotalBytes - taken);
}

void PromoStore::release(const std::string& name) {
    if (files_.occupied(name)) return;
    if (std::erase(names_, name) > 0) writeRecord();
}

bool PromoStore::writeRecord() const {
    return files_.write(promoRecordName, encodeJson(nlohmann::json(names_)));
}

}  // namespace plumora
