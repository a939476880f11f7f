#pragma once
#include <array>
#include <functional>
#include <memory>

#include <QString>

class TDesignStamps;
struct TIPData;

// The unsaved changes of a mix when the program ends with nobody there to be asked whether to save them: at a
// termination signal or the end of the desktop session the open mix, when modified, goes to a recovery file of this
// copy of the program, and the next start offers it back.
//
// Recovery files are mix files named by no mix, in "kobrant/recovery" of the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share), never in the mix data folder, so they never replace a user's file. Beside
// each lies a lock file that the copy which wrote the file (or took it over at start-up) holds for as long as it runs.
// Copies running at once never take each other's file: a start offers only the files whose lock no running copy
// holds, and holds that lock itself while it asks.
class TMixRecovery {
public:
    TMixRecovery();
    // Lets go of this copy's lock; its recovery file stays for the next start.
    ~TMixRecovery();
    TMixRecovery(const TMixRecovery &) = delete;
    TMixRecovery &operator=(const TMixRecovery &) = delete;

    // The folder of the recovery files.
    static QString folder();

    // Writes data as this copy's recovery file, replacing the one it wrote before, through the atomic save of every
    // file. Raises an error naming the file or folder when it cannot be written (an earlier one then stays); the
    // failure is kept in the settings for the next start to say. Nobody is there to answer a box: the write keeps
    // within the program's end (its calls show none and are left after 2.5 s, the note of a failure after 1 s more),
    // whatever its folder or the settings file's does.
    // stamps: the stamps of the design's steps (TDesignStamps), kept in the file as a save keeps them.
    // leab: the LEAB tests of data kept too ([0] IMrsLEAB, [1] IMrsLEAB2), each in a file beside the mix's as its
    // save writes it (their windows held entries no file has).
    void write(const TIPData &data, const TDesignStamps *stamps = nullptr, std::array<bool, 2> leab = {});
    // Removes this copy's recovery file (the mix was saved, or left on purpose); nothing when it has none.
    void discard();
    // Whether this copy has a recovery file.
    bool holdsFile() const { return own_ != nullptr; }

    // At start-up: offers the recovery files of the copies that have ended, oldest first, one question each naming
    // the mix. はい gives restore the mix read from the file (read into a copy of start, as an open reads into the
    // cleared record) and makes the file this copy's own, to be replaced by its next write or removed by discard;
    // the files after it wait for the next start. いいえ removes the file. A write that failed at the end of the
    // copy before is said first ("…復元用のファイルに書けませんでした。この変更は失われています。"), once. A file that cannot be read is said and left
    // as it is. Once the program is ending (a termination signal) nothing more is asked and every file stays.
    // An error of restore passes on, the file then left for the next start.
    // restore is also given the stamps the file kept: a restored design is judged as a reopened one (a file without
    // stamps taken as its last walk left it). The LEAB tests kept beside it are read into the data restore is given
    // (restoredLeab says which, while restore runs).
    void offer(const TIPData &start, const std::function<void(const TIPData &, const TDesignStamps &)> &restore);
    void offer(const TIPData &start, const std::function<void(const TIPData &)> &restore)
    {
        offer(start, std::function<void(const TIPData &, const TDesignStamps &)>(
                         [&restore](const TIPData &data, const TDesignStamps &) { restore(data); }));
    }

    // The LEAB tests the file offer restores held beside it ([0] IMrsLEAB, [1] IMrsLEAB2).
    const std::array<bool, 2> &restoredLeab() const { return restoredLeab_; }

private:
    void writeFile(const TIPData &data, const TDesignStamps *stamps, std::array<bool, 2> leab);

    struct Claim;
    // Claims the recovery file of base (its path without the extension); nullptr while a running copy holds it.
    static std::unique_ptr<Claim> claimFile(const QString &base);

    std::unique_ptr<Claim> own_;
    std::array<bool, 2> restoredLeab_{};
};
