# Builds the help file from the topic files in help/: each file NNNN.html is the topic with
# context id NNNN; its first line is an HTML comment holding the topic title. The help file is
# the topics one after another, each opened by a line "#TOPIC <id> <title>".
file(GLOB topics "${HELP_DIR}/*.html")
list(SORT topics)
set(out "")
foreach(t ${topics})
  get_filename_component(id "${t}" NAME_WE)
  file(STRINGS "${t}" first LIMIT_COUNT 1)
  string(REGEX REPLACE "^<!-- *(.*[^ ]) *-->$" "\\1" title "${first}")
  file(READ "${t}" body)
  string(APPEND out "#TOPIC ${id} ${title}\n${body}\n")
endforeach()
file(WRITE "${OUT_FILE}.tmp" "${out}")
file(COPY_FILE "${OUT_FILE}.tmp" "${OUT_FILE}" ONLY_IF_DIFFERENT)
