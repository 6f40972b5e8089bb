#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "parents/zandrel/promo_settings.h"
#include "platform/system/files.h"

namespace plumora {

/// Generous for a kit of tiles, yet no server can fill the disk by listing ever more files. It counts the
/// disk that they take, so a server gains nothing by listing ever smaller ones.
inline constexpr std::size_t maxPromoTotalBytes = std::size_t{16} << 20;
/// A kit shows a few dozen tiles, each in a few sizes. The record names every file and is written again for
/// each new one, so it must stay small: with this many of the longest names it takes about half a megabyte,
/// and it could no longer be read with a few thousand, after which the kit would lose track of its files.
inline constexpr std::size_t maxPromoFiles = 1000;

/// The promotion files in the documents folder. It keeps a record of those that the kit downloaded, for those
/// alone may it ever remove: the settings, and whatever else lies there, stay.
class PromoStore {
public:
    explicit PromoStore(const Files& files);

    /// Removes the kit's files that `listed` no longer names.
    void keepOnly(const std::vector<PromoFile>& listed);
    /// How large the file may be that is about to be downloaded under `name`, which counts as the kit's from
    /// now on. 0 once the others fill either limit, when something that is not the kit's lies there already,
    /// or when the record cannot be written.
    std::size_t claim(const std::string& name);
    /// Gives a claimed name up again after its download failed, unless a file has come to lie there.
    void release(const std::string& name);

private:
    /// How many bytes a new file may have, in whole blocks, so that all of them take no more of the disk
    /// than the limit.
    std::size_t room() const;
    bool writeRecord() const;

    const Files& files_;
    std::vector<std::string> names_;
};

}  // namespace plumora
