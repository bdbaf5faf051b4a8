/*
 * An in-memory file system that can fail, or act as if the process died or the power went, at a
 * chosen step. live_ maps names to nodes as the running program sees them, while durable_ holds
 * the names that outlast a power loss; a node likewise has its current data and its last synced
 * data. Operations on files and folders first pass through Step, which counts them and applies the
 * fault, but plain reads and listings do not. Restart then shows what the next process would find.
 */
#include "platform/core/FaultInjectingFileSystem.hpp"

#include <cerrno>

namespace Platform {

// An open file holds the node itself and not its name, so writes still reach the same content
// after the file is renamed or removed.
class FaultyFile : public WritableFile {
public:
    FaultyFile(FaultInjectingFileSystem& files,
               std::shared_ptr<FaultInjectingFileSystem::Node> node, std::filesystem::path path)
        : files_(files), node_(std::move(node)), path_(std::move(path)) {}

    bool Write(std::string_view data, IoError& error) override {
        return files_.Write(*node_, path_, data, error);
    }
    bool Sync(IoError& error) override {
        if (!files_.Step(path_, error)) {
            return false;
        }
        // Makes the content durable but not the name: a new file also needs SyncFolder on its
        // folder to outlast a power loss.
        node_->synced = node_->data;
        return true;
    }
    bool Close(IoError& error) override { return files_.Step(path_, error); }

private:
    FaultInjectingFileSystem& files_;
    std::shared_ptr<FaultInjectingFileSystem::Node> node_;
    std::filesystem::path path_;
};

// Makes different spellings of a path equal as map keys: "/a/b/../c/" becomes "/a/c". It works on
// the text alone.
std::string FaultInjectingFileSystem::Key(const std::filesystem::path& path) {
    std::string key = path.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') {
        key.pop_back();
    }
    return key;
}

// "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".".
std::string FaultInjectingFileSystem::Parent(const std::string& key) {
    const auto slash = key.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : key.substr(0, slash);
}

// Must come first in an operation, before anything is changed, so that a refused step leaves no
// trace.
bool FaultInjectingFileSystem::Step(const std::filesystem::path& path, IoError& error) {
    // A process that died after the armed step takes no further step.
    dead_ = dead_ || dying_;
    if (dead_) {
        error = IoError{EIO, "the process is gone: " + path.string()};
        return false;
    }
    ++steps_;
    if (ArmedHere(FaultKind::Fail)) {
        error = IoError{ENOSPC, "no space left on device (injected at step " +
                                    std::to_string(steps_) + "): " + path.string()};
        return false;
    }
    // The armed step itself still succeeds and death shows from the next one on. With a kill at
    // step 3, steps 1 to 3 take effect and the fourth call gets EIO. powerLost_ is set at once, so
    // Restart honours it even if no further step was tried.
    if (ArmedHere(FaultKind::Kill) || ArmedHere(FaultKind::PowerLoss)) {
        dying_ = true;
        powerLost_ = ArmedHere(FaultKind::PowerLoss);
    }
    return true;
}

bool FaultInjectingFileSystem::ArmedHere(FaultKind kind) const {
    // Step has already counted the current operation, so the first one is number 1. A Fail fault
    // hits once, because the count then moves past it.
    return fault_ && fault_->kind == kind && fault_->step == steps_;
}

void FaultInjectingFileSystem::Die(bool powerLoss) {
    dead_ = true;
    powerLost_ = powerLost_ || powerLoss;
}

bool FaultInjectingFileSystem::Write(Node& node, const std::filesystem::path& path,
                                     std::string_view data, IoError& error) {
    if (!Step(path, error)) {
        return false;
    }
    // Only a write checks for this fault, so arming it on another kind of step has no effect. Half
    // is rounded down: 5 bytes leave 2.
    if (ArmedHere(FaultKind::ShortWrite)) {
        node.data.append(data.substr(0, data.size() / 2));
        // The process dies but the power stays on, so the half-written text is still there after
        // Restart.
        Die(false);
        error = IoError{EIO, "the process died mid-write: " + path.string()};
        return false;
    }
    node.data.append(data);
    return true;
}

void FaultInjectingFileSystem::Restart() {
    // After a mere kill, all that was written stays, synced or not. After a power loss, names go
    // back to durable_ and contents to their last sync, so unsynced creations, renames and
    // removals are undone.
    if (powerLost_) {
        live_ = durable_;
        for (auto& [key, node] : live_) {
            node->data = node->synced;
        }
    }
    fault_.reset();
    steps_ = 0;
    dead_ = false;
    dying_ = false;
    powerLost_ = false;
}

// Sets up a file as if it had long been on disk, with both name and content durable. It takes no
// step, so it does not shift the number at which a fault is armed.
void FaultInjectingFileSystem::Put(const std::filesystem::path& path, std::string text) {
    auto node = std::make_shared<Node>();
    node->data = text;
    node->synced = std::move(text);
    live_[Key(path)] = node;
    durable_[Key(path)] = node;
}

std::optional<std::string> FaultInjectingFileSystem::Text(const std::filesystem::path& path) const {
    const auto it = live_.find(Key(path));
    if (it == live_.end() || it->second->folder) {
        return std::nullopt;
    }
    return it->second->data;
}

// Takes no step, so reading neither moves the count nor meets a fault. A file of exactly `limit`
// bytes is still read.
FileRead FaultInjectingFileSystem::ReadRegular(const std::filesystem::path& path,
                                               std::size_t limit) {
    FileRead result;
    const auto it = live_.find(Key(path));
    if (it == live_.end()) {
        return result;
    }
    if (it->second->folder || it->second->data.size() > limit) {
        result.status = FileRead::Status::Unreadable;
        result.reason = path.string() + (it->second->folder ? ": it is a folder" : ": too large");
        return result;
    }
    result.status = FileRead::Status::Read;
    result.text = it->second->data;
    return result;
}

std::unique_ptr<WritableFile> FaultInjectingFileSystem::CreateNew(const std::filesystem::path& path,
                                                                  IoError& error) {
    if (!Step(path, error)) {
        return nullptr;
    }
    const std::string key = Key(path);
    if (live_.count(key) != 0) {
        error = IoError{EEXIST, "cannot create " + path.string() + ": File exists"};
        return nullptr;
    }
    const auto parent = live_.find(Parent(key));
    if (parent == live_.end() || !parent->second->folder) {
        error = IoError{ENOENT, "cannot create " + path.string() + ": No such file or directory"};
        return nullptr;
    }
    auto node = std::make_shared<Node>();
    // Entered in live_ only; until SyncFolder runs, a power loss makes the file vanish.
    live_[key] = node;
    return std::make_unique<FaultyFile>(*this, node, path);
}

bool FaultInjectingFileSystem::Rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to, bool replace,
                                      IoError& error) {
    if (!Step(to, error)) {
        return false;
    }
    const auto source = live_.find(Key(from));
    if (source == live_.end()) {
        error = IoError{ENOENT, "cannot rename " + from.string() + ": No such file or directory"};
        return false;
    }
    if (!replace && live_.count(Key(to)) != 0) {
        error = IoError{EEXIST, "cannot rename to " + to.string() + ": File exists"};
        return false;
    }
    auto node = source->second;
    // Erased before the new name is set, so that renaming a file onto itself with `replace` keeps
    // it. durable_ still has the old names, and a move between folders needs SyncFolder on both;
    // syncing only the target's would leave the file under both names after a power loss.
    live_.erase(source);
    live_[Key(to)] = std::move(node);
    return true;
}

bool FaultInjectingFileSystem::SyncFolder(const std::filesystem::path& folder, IoError& error) {
    if (!Step(folder, error)) {
        return false;
    }
    const std::string key = Key(folder);
    // Drops the folder's durable file names, then copies the live ones, which settles creations,
    // renames and removals together. If "/s/a.tmp" was renamed to "/s/a", only "/s/a" remains.
    // Files in subfolders are not touched, nor is any content synced.
    for (auto it = durable_.begin(); it != durable_.end();) {
        it = Parent(it->first) == key && !it->second->folder ? durable_.erase(it) : std::next(it);
    }
    for (const auto& [name, node] : live_) {
        if (Parent(name) == key && !node->folder) {
            durable_[name] = node;
        }
    }
    return true;
}

bool FaultInjectingFileSystem::Remove(const std::filesystem::path& path, IoError& error) {
    if (!Step(path, error)) {
        return false;
    }
    if (live_.erase(Key(path)) == 0) {
        error = IoError{ENOENT, "cannot remove " + path.string() + ": No such file or directory"};
        return false;
    }
    return true;
}

bool FaultInjectingFileSystem::CreateFolders(const std::filesystem::path& folder, IoError& error) {
    if (!Step(folder, error)) {
        return false;
    }
    for (std::string key = Key(folder); key != "/" && key != "."; key = Parent(key)) {
        // For a missing name this inserts an empty pointer, which is filled in below.
        auto& node = live_[key];
        if (node && !node->folder) {
            error =
                IoError{ENOTDIR, "cannot create folder " + folder.string() + ": Not a directory"};
            return false;
        }
        if (!node) {
            node = std::make_shared<Node>();
            node->folder = true;
            // Folders are durable as soon as they are made, which is why SyncFolder passes over
            // them.
            durable_[key] = node;
        }
    }
    return true;
}

bool FaultInjectingFileSystem::Has(const std::filesystem::path& path) {
    return live_.count(Key(path)) != 0;
}

std::vector<std::string> FaultInjectingFileSystem::List(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    const std::string key = Key(folder);
    for (const auto& [name, node] : live_) {
        if (Parent(name) == key) {
            // Cuts off the folder and its slash: "/saves/a.json" in "/saves" loses 7 characters.
            // The root's key is itself the slash, so only 1 goes.
            names.push_back(name.substr(key == "/" ? 1 : key.size() + 1));
        }
    }
    return names;
}

}  // namespace Platform
