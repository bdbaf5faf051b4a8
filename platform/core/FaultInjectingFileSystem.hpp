// A disk in memory that fails on purpose, for tests of what survives a crash,
// a full disk or a power loss at any step of a save.
//
// Every call that changes the disk (create, write, sync, close, rename,
// folder sync, remove, folder creation) is one step, counted from 1. A fault
// is armed at a step; Restart() is the next boot: faults are cleared, the
// count starts again, and after a power loss only what was synced is left:
// a file holds what it held at its last sync, and a folder's entries are
// those of its last folder sync. Folders themselves are durable at once.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/FileSystem.hpp"

namespace Platform {

enum class FaultKind {
    Fail,        // the step fails (a write: the disk is full) and the process goes on
    ShortWrite,  // a write at the step stores only the first half of its bytes, then the process
                 // dies
    Kill,        // the process dies after the step; what it did stays on the disk
    PowerLoss,   // the machine stops after the step; what was not synced is lost
};

class FaultInjectingFileSystem : public FileSystem {
public:
    struct Fault {
        FaultKind kind = FaultKind::Fail;
        int step = 0;
    };

    void Arm(Fault fault) { fault_ = fault; }
    // Steps taken since the last restart.
    int Steps() const { return steps_; }
    bool Dead() const { return dead_ || dying_; }
    // The next boot: see the note at the top.
    void Restart();

    // A file as if it had been written and synced long ago.
    void Put(const std::filesystem::path& path, std::string text);
    // The current content of a file, or nothing.
    std::optional<std::string> Text(const std::filesystem::path& path) const;

    FileRead ReadRegular(const std::filesystem::path& path, std::size_t limit) override;
    std::unique_ptr<WritableFile> CreateNew(const std::filesystem::path& path,
                                            IoError& error) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replace,
                IoError& error) override;
    bool SyncFolder(const std::filesystem::path& folder, IoError& error) override;
    bool Remove(const std::filesystem::path& path, IoError& error) override;
    bool CreateFolders(const std::filesystem::path& folder, IoError& error) override;
    bool Has(const std::filesystem::path& path) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;

private:
    friend class FaultyFile;
    struct Node {
        bool folder = false;
        std::string data;    // what a read sees
        std::string synced;  // what survives a power loss
    };
    using Entries = std::map<std::string, std::shared_ptr<Node>>;

    // Counts a step; false (with the error) when it must not happen.
    bool Step(const std::filesystem::path& path, IoError& error);
    // Whether the step just counted is the armed one of `kind`.
    bool ArmedHere(FaultKind kind) const;
    void Die(bool powerLoss);
    bool Write(Node& node, const std::filesystem::path& path, std::string_view data,
               IoError& error);

    static std::string Key(const std::filesystem::path& path);
    static std::string Parent(const std::string& key);

    Entries live_;
    Entries durable_;
    std::optional<Fault> fault_;
    int steps_ = 0;
    bool dead_ = false;
    bool dying_ = false;  // the armed step was the last one
    bool powerLost_ = false;
};

}  // namespace Platform
