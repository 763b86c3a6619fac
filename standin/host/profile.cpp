#include "standin/host/profile.h"

#include <algorithm>
#include <stdexcept>

#include "base/handles.h"

namespace standin {
namespace {

constexpr char kDevModeValue[] = "DevMode";

void Check(LSTATUS status) {
    if (status != ERROR_SUCCESS)
        throw std::runtime_error("cannot use the profile in the registry (error " + std::to_string(status) + ")");
}

ValueStore ReadStore(const std::wstring& path) {
    ValueStore store;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return store;
    const UniqueRegistryKey key{opened};

    for (DWORD index = 0;; ++index) {
        char name[256];
        DWORD nameSize = sizeof name;
        DWORD size = 0;
        const LSTATUS status = RegEnumValueA(key.get(), index, name, &nameSize, nullptr, nullptr, nullptr, &size);
        if (status == ERROR_NO_MORE_ITEMS)
            return store;
        Check(status);
        std::vector<uint8_t> bytes(size);
        DWORD type = 0;
        Check(RegQueryValueExA(key.get(), name, nullptr, &type, bytes.data(), &size));
        store.Set(name, type, bytes.data(), size);
    }
}

void WriteStore(const std::wstring& path, const ValueStore& store) {
    HKEY opened = nullptr;
    Check(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr));
    const UniqueRegistryKey key{opened};

    for (const auto& [name, value] : store.values) {
        // The registry would convert a text, and the module stores raw bytes under that type.
        const DWORD type = value.type == REG_DWORD ? REG_DWORD : REG_BINARY;
        Check(RegSetValueExA(key.get(), name.c_str(), 0, type, value.bytes.data(),
                             static_cast<DWORD>(value.bytes.size())));
    }
    for (const auto& [name, value] : ReadStore(path).values) {
        if (!store.values.contains(name))
            Check(RegDeleteValueA(key.get(), name.c_str()));
    }
}

}  // namespace

Profile::Profile(const std::wstring& name) : m_Key{L"Software\\VlWMark Stand-in\\Profile " + name} {}

void Profile::Load(DriverHost& driver) const {
    const std::vector<uint8_t> devMode = ReadStore(m_Key).values[kDevModeValue].bytes;
    if (devMode.size() == driver.devMode.Bytes().size())
        std::ranges::copy(devMode, driver.devMode.Bytes().begin());
    driver.userStore = ReadStore(m_Key + L"\\User");
    driver.sharedStore = ReadStore(m_Key + L"\\Shared");
}

void Profile::Save(DriverHost& driver) const {
    ValueStore own;
    own.Set(kDevModeValue, REG_BINARY, driver.devMode.Bytes().data(), driver.devMode.Bytes().size());
    WriteStore(m_Key, own);
    WriteStore(m_Key + L"\\User", driver.userStore);
    WriteStore(m_Key + L"\\Shared", driver.sharedStore);
}

void Profile::Load(Installer& installer) const {
    installer.entries = ReadStore(m_Key + L"\\Modules");
}

void Profile::Save(const Installer& installer) const {
    WriteStore(m_Key + L"\\Modules", installer.entries);
}

void Profile::Erase() const {
    RegDeleteTreeW(HKEY_CURRENT_USER, m_Key.c_str());
}

}  // namespace standin
