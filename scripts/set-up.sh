# Sourced by ./play, ./check and bench/run, with `root` set to the top of the project.

install_missing_packages() {
    local wanted installed missing sudo=()
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' "$root/packages.txt")
    # shellcheck disable=SC2086
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p') || true
    mapfile -t missing < <(grep -vxF -e "$installed" <<<"$wanted")
    ((${#missing[@]} > 0)) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        echo "That needs root, so it goes through sudo, which may ask for your password." >&2
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]: configures if need be, and builds with progress shown.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$folder" --target "${@:-all}" >&2
}
