graph [
  name "Petersen Graph"
  node [
    id 0
    label "0"
    x 0.0
    y 0.0
  ]
  node [
    id 1
    label "1"
    x 10.0
    y 1.0
  ]
  node [
    id 2
    label "2"
    x 20.0
    y 4.0
  ]
  node [
    id 3
    label "3"
    x 30.0
    y 9.0
  ]
  node [
    id 4
    label "4"
    x 40.0
    y 16.0
  ]
  node [
    id 5
    label "5"
    x 50.0
    y 25.0
  ]
  node [
    id 6
    label "6"
    x 60.0
    y 36.0
  ]
  node [
    id 7
    label "7"
    x 70.0
    y 49.0
  ]
  node [
    id 8
    label "8"
    x 80.0
    y 64.0
  ]
  node [
    id 9
    label "9"
    x 90.0
    y 81.0
  ]
  edge [
    source 0
    target 1
  ]
  edge [
    source 0
    target 4
  ]
  edge [
    source 0
    target 5
  ]
  edge [
    source 1
    target 2
  ]
  edge [
    source 1
    target 6
  ]
  edge [
    source 2
    target 3
  ]
  edge [
    source 2
    target 7
  ]
  edge [
    source 3
    target 4
  ]
  edge [
    source 3
    target 8
  ]
  edge [
    source 4
    target 9
  ]
  edge [
    source 5
    target 7
  ]
  edge [
    source 5
    target 8
  ]
  edge [
    source 6
    target 8
  ]
  edge [
    source 6
    target 9
  ]
  edge [
    source 7
    target 9
  ]
]
