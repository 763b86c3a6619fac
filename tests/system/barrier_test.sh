# No exception leaves the module: every export, callback, window procedure and slot of a host interface is noexcept
# and runs its whole body inside one barrier.
SOURCES=$(cd "$(dirname "$0")/../../src" && pwd)
CHECK=$(cd "$(dirname "$0")" && pwd)/barrier_test.awk
source "$(dirname "$0")/script_frame.sh"

check() {
    # Destroying an object lets nothing out: destructors and operator delete are noexcept.
    awk -v SAFE=DestroyObject -v EXPORTS="$(sed -n '/^EXPORTS/,$p' "$SOURCES/module/VlWMark.def" | tail -n +2 | xargs)" -f "$CHECK" "$@"
}

# The check itself finds an unguarded procedure, slot and export, and lets guarded ones pass.
mkdir -p host
cat >host/panel.h <<'SAMPLE'
class CApiPanel {
public:
    virtual void Show(int how) = 0;
    virtual int Count() = 0;
};
SAMPLE
cat >panel.cpp <<'SAMPLE'
class Panel final : public CApiPanel {
public:
    void Show(int how) override;
    int Count() noexcept override { return m_Count; }
    static LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
private:
    int m_Count = 0;
};
void Panel::Show(int how) { Draw(how); }
LRESULT Panel::BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    CatchAll([&] { Draw(message); });
    return DefWindowProcW(window, message, wParam, lParam);
}
int Helper(int a) noexcept { return CatchAll(0, [&] { return a * Draw(a); }); }
void* GetClass(const char* name, uint32_t version) noexcept { return Helper(1); }
SAMPLE
check host/panel.h panel.cpp >found
expect "what the check finds in a sample" "$(grep -v '^found' found | sort | xargs)" \
    "panel.cpp: callback Panel::BareProc does not run its whole body inside one barrier panel.cpp: slot Panel::Show does not run its whole body inside one barrier panel.cpp: slot Panel::Show is not noexcept"
expect "what the check looks at in a sample" "$(grep '^found' found | sort | xargs)" \
    "found GetClass found Panel::BareProc found Panel::Count found Panel::Show"

cd "$SOURCES"
check $(find . \( -name '*.h' -o -name '*.cpp' \) -print | sort) >"$SCRATCH/found"
for needed in GetClass InstallModule RunPZModuleCmd DllMain CControlSetWatermark::ConvertPrivateData \
    ApiControlSetWatermark::ShowPage CWatermark::OutputPage WindowProcedure CFontManager::GetGlyphOutline \
    CObjFont::GetFontManager CObjBitmap::SelectBitmap; do
    grep -qx "found $needed" "$SCRATCH/found" || fail "the check did not find $needed"
done
faults=$(grep -v '^found' "$SCRATCH/found" || true)
[[ -z $faults ]] || fail "$faults"
