# bash completion for tresmora-cli: commands, options and files. Item names are not completed,
# since that would need the entry password.
_tresmora_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="ls show search clip add edit rm mkgroup rmgroup rename generate estimate import export analyze"
    local generator="--length --upper --no-upper --lower --no-lower --digits --no-digits --symbols --no-symbols --leave-out-look-alikes"
    local common="--help --data-folder --password-stdin"

    case $prev in
    --data-folder)
        _filedir -d
        return
        ;;
    --breached | import | export)
        _filedir
        return
        ;;
    --field)
        COMPREPLY=($(compgen -W "title login password url description" -- "$cur"))
        return
        ;;
    --in)
        COMPREPLY=($(compgen -W "title login url description" -- "$cur"))
        return
        ;;
    esac

    local command= i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        --data-folder) ((i++)) ;;
        -*) ;;
        *)
            command=${words[i]}
            break
            ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$common --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local options=$common
    case $command in
    ls) options+=" --json" ;;
    show) options+=" --json --show-password --field" ;;
    search) options+=" --json --in" ;;
    clip) options+=" --login" ;;
    add) options+=" --login --url --line --generate $generator" ;;
    edit) options+=" --login --url --line --no-lines --password --generate $generator" ;;
    generate) options+=" $generator" ;;
    export) options+=" --into-data-folder" ;;
    analyze) options+=" --json --breached" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ $command == import || $command == export ]]; then
        _filedir
    fi
} &&
    complete -F _tresmora_cli tresmora-cli
