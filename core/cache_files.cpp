/*
 * Builds the paths of the cache and slot folders, empties the cache at start, and performs the
 * steps of a save that change the disk. Every such step is first passed to an optional hook, which
 * can fail it by throwing plat::StreamError. Step_Allowed turns that failure into false for the
 * steps that return bool. Write_Files_Whole stages each file as ".part" and renames them only
 * after all are written. Copy_Folder_Files and Sync_Folder_Files walk one folder level.
 */
#include "core/cache_files.h"

#include "core/globals.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "platform/system.h"

std::string Cache_Dir() { return Save_Dir + "tmp/"; }

std::string Slot_Dir(int slot) { return Save_Dir + "slot" + std::to_string(slot) + "/"; }

std::string Cache_Map_Path(std::string_view id, std::string_view extension) {
    return Cache_Dir() + std::string(id) + std::string(extension);
}

std::string Pristine_Map_Path(std::string_view id, std::string_view extension) {
    return "data/" + std::string(id) + std::string(extension);
}

namespace {

// Never returns, so callers need no path after a failed step.
[[noreturn]] void Fatal(std::string_view text) {
    plat::Print_Error(text);
    plat::End_Program(1);
}

}  // namespace

void Reset_Cache_Dir() {
    // Spelled without the trailing slash that Cache_Dir adds.
    const std::string cache = Save_Dir + "tmp";
    if (!plat::Delete_Path(cache)) Fatal("ERROR 101: couldn't initialize cache directory.");
    plat::Delay(100);
    if (!plat::Create_Folder(cache)) Fatal("ERROR 102: couldn't initialize cache directory.");
    plat::Delay(100);
}

namespace {

// A function-local static exists from its first use, whatever order other files initialise their
// statics in.
std::function<void(const std::string&)>& Step_Hook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// A step that returns false instead of throwing when the hook fails it.
bool Step_Allowed(const std::string& step) {
    // Only plat::StreamError is turned into false; any other exception still propagates.
    try {
        Save_Step(step);
        return true;
    } catch (const plat::StreamError&) {
        return false;
    }
}

}  // namespace

void Set_Save_Step_Hook(std::function<void(const std::string& step)> hook) { Step_Hook() = std::move(hook); }

void Save_Step(const std::string& step) {
    // With no hook set, every step passes silently.
    if (Step_Hook()) Step_Hook()(step);
}

bool Rename_Step(const std::string& from, const std::string& to) {
    // The rename is never tried when the step is refused.
    return Step_Allowed("rename " + to) && plat::Rename_Path(from, to);
}

void Write_File_Whole(const std::string& path, const std::function<void(plat::Stream&)>& write) {
    Write_Files_Whole({{path, write}});
}

void Write_Files_Whole(const std::vector<TFile_Write>& files) {
    const auto part = [](const TFile_Write& f) { return f.Path + ".part"; };
    try {
        for (const TFile_Write& f : files) {
            // Built in memory first: one write for the whole file.
            plat::BufferStream bytes;
            // The writer runs into memory before any ".part" file is opened, so a throwing writer
            // creates nothing on disk.
            f.Write(bytes);
            Save_Step("write " + part(f));
            plat::StreamPtr out = plat::Write_Stream(part(f));
            if (!out) throw plat::StreamError("cannot create " + part(f));
            out->Write(bytes.Bytes().data(), bytes.Bytes().size());
            out->Flush();
        }
        for (const TFile_Write& f : files)
            if (!Rename_Step(part(f), f.Path)) throw plat::StreamError("cannot put " + f.Path + " in place");
    } catch (...) {
        // On any exception, every ".part" path is deleted, including those already renamed away,
        // and the result of the delete is ignored. Then the exception is rethrown.
        for (const TFile_Write& f : files) plat::Delete_Path(part(f));
        throw;
    }
}

bool Copy_Folder_Files(const std::string& from, const std::string& to) {
    if (!plat::Folder_Readable(from)) return false;
    // The slash is added only for joining names; the folder itself is listed as given.
    const std::string src = from.ends_with('/') ? from : from + "/";
    const std::string dst = to.ends_with('/') ? to : to + "/";
    for (const std::string& name : plat::List_Folder(from)) {
        if (plat::File_Type(src + name) != plat::FileType::File) continue;
        // Stops at the first refused or failed copy; files copied before it stay in the
        // destination.
        if (!Step_Allowed("copy " + dst + name) || !plat::Copy_File(src + name, dst + name)) return false;
    }
    return true;
}

bool Sync_Folder_Files(const std::string& folder) {
    const std::string dir = folder.ends_with('/') ? folder : folder + "/";
    for (const std::string& name : plat::List_Folder(dir))
        if (plat::File_Type(dir + name) == plat::FileType::File &&
            (!Step_Allowed("sync " + dir + name) || !plat::Sync_Path(dir + name)))
            return false;
    // The folder is synced last, and only after every file in it has synced.
    return plat::Sync_Path(dir);
}
