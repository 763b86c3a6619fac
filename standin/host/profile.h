#pragma once

#include <string>

#include "standin/host/driver_host.h"
#include "standin/host/installer.h"

namespace standin {

// What the stand-in keeps between runs, in the current user's registry. Saving throws when it fails.
class Profile {
public:
    explicit Profile(const std::wstring& name);

    // The device mode and both value stores. What was never saved stays as it is.
    void Load(DriverHost& driver) const;
    void Save(DriverHost& driver) const;

    void Load(Installer& installer) const;
    void Save(const Installer& installer) const;

    void Erase() const;

private:
    std::wstring m_Key;
};

}  // namespace standin
