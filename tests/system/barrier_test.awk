# Reads C++ sources and prints one line for each function that the host or Windows calls and that could let an
# exception out: each window procedure, callback (CALLBACK, WINAPI, APIENTRY), export named in EXPORTS (a list of
# names) and slot of a host interface must be noexcept, and its body must be one `CatchAll...` barrier, or call
# nothing at all, or hand its body to such a function or to one named in SAFE. A variadic function may take its arguments first, since va_start cannot stand inside the barrier.
# A procedure reaches Windows only through the templates of base/window_procedure.h and ui/window_subclass.h, which put
# the barrier around it: any other file that hands one over is reported.
# Also prints "found NAME" for each function that it checked.

function strip_literals(line,    out, i, c, quote) {
    out = ""
    quote = ""
    for (i = 1; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (quote != "") {
            if (c == "\\") {
                i++
            } else if (c == quote) {
                out = out c
                quote = ""
            }
            continue
        }
        if (c == "\"" || c == "'") {
            # A digit separator such as 1'000 is no character literal.
            if (c == "'" && substr(line, i - 1, 1) ~ /[0-9A-Fa-f]/ && substr(line, i + 1, 1) ~ /[0-9A-Fa-f]/)
                continue
            quote = c
            out = out c
            continue
        }
        if (c == "/" && substr(line, i + 1, 1) == "/")
            break
        out = out c
    }
    return out
}

# The position of the parenthesis that closes the one at `open`, or 0.
function closing(text, open,    depth, i, c) {
    depth = 0
    for (i = open; i <= length(text); i++) {
        c = substr(text, i, 1)
        if (c == "(")
            depth++
        else if (c == ")" && --depth == 0)
            return i
    }
    return 0
}

# Splits a head such as "static LRESULT CALLBACK A::B(HWND w) const noexcept" into HEAD_NAME, HEAD_BEFORE and
# HEAD_TAIL; answers whether it declares a function.
function parse_head(head,    open, shut, before) {
    gsub(/\[\[[^]]*\]\]/, "", head)
    gsub(/template *<[^>]*>/, "", head)
    gsub(/decltype *\([^()]*\)/, "decltype_", head)
    open = index(head, "(")
    if (open == 0)
        return 0
    before = substr(head, 1, open - 1)
    sub(/ +$/, "", before)
    if (before ~ /[=\[\]]/ || !match(before, /[A-Za-z_~][A-Za-z0-9_:~]*$/))
        return 0
    HEAD_NAME = substr(before, RSTART, RLENGTH)
    if (HEAD_NAME ~ /^(if|for|while|switch|catch|return|sizeof|decltype|alignas|static_assert|operator)$/ ||
        HEAD_NAME ~ /operator$/)
        return 0
    shut = closing(head, open)
    if (shut == 0)
        return 0
    HEAD_BEFORE = before
    HEAD_TAIL = substr(head, shut + 1)
    return HEAD_TAIL !~ /=/
}

function last_part(name) {
    sub(/.*::/, "", name)
    return name
}

# Whether the body can let nothing out: it calls nothing, or it is one barrier.
function guarded(body,    count, statements, depth, i, c, start, kept, calls, statement) {
    count = 0
    depth = 0
    start = 1
    for (i = 1; i <= length(body); i++) {
        c = substr(body, i, 1)
        if (c == "(" || c == "{")
            depth++
        else if (c == ")" || c == "}")
            depth--
        else if (c == ";" && depth == 0) {
            statements[++count] = substr(body, start, i - start)
            start = i + 1
        }
    }
    if (substr(body, start) ~ /[^ ]/)
        statements[++count] = substr(body, start)

    kept = 0
    calls = 0
    for (i = 1; i <= count; i++) {
        statement = statements[i]
        gsub(/^ +| +$/, "", statement)
        if (statement ~ /^va_(list|start|end)[ (]/ || statement ~ /va_arg *\(/)
            continue
        kept++
        # Conditions, sizes and casts call nothing.
        gsub(/(^|[^A-Za-z0-9_])(if|while|switch|sizeof) *\(|_cast *<[^>]*> *\(/, " ", statement)
        if (statement ~ /[(]|(^| )(new|throw)( |$)/)
            calls++
        barrier = statement
    }
    if (calls == 0)
        return 1
    if (kept != 1 || !match(barrier, /^(return +)?[A-Za-z_][A-Za-z0-9_:]* *(<[^(]*>)? *\(/))
        return 0
    called = substr(barrier, RSTART, RLENGTH)
    sub(/^return +/, "", called)
    sub(/ *(<[^(]*>)? *\($/, "", called)
    return called ~ /^CatchAll[A-Za-z]*$/ || isBarrier[last_part(called)] || isSafe[last_part(called)]
}

function report(f, kind) {
    print "found " QUALIFIED[f]
    if (TAILS[f] !~ /(^|[^A-Za-z_])noexcept([^A-Za-z_]|$)/)
        print FILES[f] ": " kind " " QUALIFIED[f] " is not noexcept"
    if (!guarded(BODIES[f]))
        print FILES[f] ": " kind " " QUALIFIED[f] " does not run its whole body inside one barrier"
}

BEGIN {
    split(SAFE, safeList, " ")
    for (i in safeList)
        isSafe[safeList[i]] = 1
    split(EXPORTS, exportList, " ")
    for (i in exportList)
        isExport[exportList[i]] = 1
}

FNR == 1 {
    files++
    FILE_OF[files] = FILENAME
    inBlockComment = 0
}

{
    line = $0
    if (inBlockComment) {
        if (!sub(/.*\*\//, "", line))
            next
        inBlockComment = 0
    }
    gsub(/\/\*([^*]|\*[^\/])*\*\//, "", line)
    if (sub(/\/\*.*/, "", line))
        inBlockComment = 1
    if (line ~ /^ *#/)
        next
    line = strip_literals(line)
    if (FILENAME !~ /(^|\/)(base\/window_procedure|ui\/window_subclass)\.h$/ &&
        (line ~ /(^|[^A-Za-z0-9_])(CreateDialog|DialogBox)(Indirect)?(Param)?[AW]? *\(/ ||
         line ~ /GWLP_WNDPROC|lpfnWndProc|SetWindowSubclass|DWLP_DLGPROC *, *[^0 ]/))
        print FILENAME ": hands Windows a procedure that is not wrapped in the barrier"
    TEXT[files] = TEXT[files] " " line
}

END {
    # The slots are the virtual functions of the host's interfaces.
    for (f = 1; f <= files; f++) {
        if (FILE_OF[f] !~ /(^|\/)host\/[^\/]*\.h$/)
            continue
        rest = TEXT[f]
        while (match(rest, /virtual [^;{(]*[A-Za-z_][A-Za-z0-9_]* *\(/)) {
            declaration = substr(rest, RSTART, RLENGTH - 1)
            sub(/ +$/, "", declaration)
            sub(/.*[^A-Za-z0-9_]/, "", declaration)
            isSlot[declaration] = 1
            rest = substr(rest, RSTART + RLENGTH)
        }
    }

    # First the classes that implement an interface and the slots that they declare; then every definition.
    for (pass = 1; pass <= 2; pass++) {
        for (current = 1; current <= files; current++) {
            text = TEXT[current]
            depth = 0
            parens = 0
            headStart = 1
            for (i = 1; i <= length(text); i++) {
                c = substr(text, i, 1)
                if (c == "(") {
                    parens++
                    continue
                }
                if (c == ")") {
                    parens--
                    continue
                }
                if (c == ";" && parens == 0) {
                    if (depth > 0 && KIND[depth] != "function" && KIND[depth] != "inner" && pass == 1) {
                        head = substr(text, headStart, i - headStart)
                        if (head ~ /(^|[^A-Za-z_])(CALLBACK|WINAPI|APIENTRY) / && parse_head(head))
                            isCallback[(KIND[depth] == "class" ? CLASS[depth] "::" : "") HEAD_NAME] = 1
                    }
                    if (depth > 0 && KIND[depth] == "class" && pass == 1) {
                        if (serves[CLASS[depth]] && head ~ /(^|[^A-Za-z_])override([^A-Za-z_]|$)/ && parse_head(head))
                            implements[CLASS[depth] "::" HEAD_NAME] = 1
                    }
                    headStart = i + 1
                    continue
                }
                if (c == "{") {
                    head = substr(text, headStart, i - headStart)
                    outer = depth > 0 ? KIND[depth] : "namespace"
                    ++depth
                    if (outer != "namespace" && outer != "class") {
                        KIND[depth] = "inner"
                    } else if (head ~ /(^|[^A-Za-z_])(class|struct|union)[^A-Za-z_(]/ && head !~ /\(/) {
                        KIND[depth] = "class"
                        name = head
                        sub(/^(.*[^A-Za-z0-9_])?(class|struct|union) +/, "", name)
                        gsub(/\[\[[^]]*\]\]|alignas *\([^)]*\)/, "", name)
                        sub(/^ +/, "", name)
                        sub(/[^A-Za-z0-9_].*/, "", name)
                        CLASS[depth] = name
                        if (head ~ /public +CApi/)
                            serves[name] = 1
                    } else if (head ~ /(^|[^A-Za-z_])(namespace|extern)([^A-Za-z_]|$)/ && head !~ /\(/) {
                        KIND[depth] = "namespace"
                    } else if (parse_head(head)) {
                        KIND[depth] = "function"
                        NAME[depth] = HEAD_NAME
                        TAIL[depth] = HEAD_TAIL
                        BEFORE[depth] = HEAD_BEFORE
                        OWNER[depth] = outer == "class" ? CLASS[depth - 1] : ""
                        START[depth] = i + 1
                    } else {
                        KIND[depth] = "inner"
                    }
                    headStart = i + 1
                    continue
                }
                if (c == "}") {
                    if (depth > 0 && KIND[depth] == "function" && pass == 2) {
                        owner = OWNER[depth]
                        functions++
                        NAMES[functions] = NAME[depth]
                        OWNERS[functions] = owner
                        QUALIFIED[functions] = owner != "" ? owner "::" NAME[depth] : NAME[depth]
                        BEFORES[functions] = BEFORE[depth]
                        TAILS[functions] = TAIL[depth]
                        BODIES[functions] = substr(text, START[depth], i - START[depth])
                        FILES[functions] = FILE_OF[current]
                    }
                    if (depth > 0)
                        depth--
                    headStart = i + 1
                }
            }
        }
    }

    # A barrier is a noexcept function that is one barrier itself, such as a function that a slot hands its body to.
    do {
        grown = 0
        for (f = 1; f <= functions; f++) {
            name = NAMES[f]
            sub(/.*::/, "", name)
            if (!isBarrier[name] && TAILS[f] ~ /noexcept/ && BODIES[f] ~ /\(/ && guarded(BODIES[f])) {
                isBarrier[name] = 1
                grown = 1
            }
        }
    } while (grown)

    for (f = 1; f <= functions; f++) {
        name = NAMES[f]
        owner = OWNERS[f]
        if (BEFORES[f] ~ /(^|[^A-Za-z_])(CALLBACK|WINAPI|APIENTRY) / || isCallback[QUALIFIED[f]])
            report(f, "callback")
        else if (owner == "" && name !~ /::/ && isExport[name])
            report(f, "export")
        else if (isSlot[last_part(name)] &&
                 ((owner != "" && ((serves[owner] && TAILS[f] ~ /override/) || owner ~ /^CApi/)) ||
                  (owner == "" && implements[name])))
            report(f, "slot")
    }
}
